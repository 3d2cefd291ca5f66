// Numbers and short texts written the way the game's UI and log lines were designed to read:
// the invariant-culture rules of .NET number formatting ('.' decimal point, "E+XX"
// exponents, "NaN", "Infinity", "-Infinity"), plus the few string helpers that go with them.
//
// Every function returns a new string, so each call allocates: format a HUD text when its
// value changes, not every frame. None of them throws or reads the locale.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace sc {

// Shortest text that reads back as the same float: 37.5 -> "37.5", 3 -> "3", -0 -> "-0".
// Scientific ("1E-05", "1.5E+20": at least two exponent digits, always signed) when the
// decimal exponent is below -4, or at least max(9, significant digits), so 1e8 -> "100000000"
// and 1e9 -> "1E+09".
std::string FormatFloat(float v);
// As FormatFloat for a double; the scientific switch is at max(17, significant digits).
std::string FormatDouble(double v);
std::string FormatInt(long long v);

// The "F<decimals>" format: fixed point with exactly `decimals` digits after the point
// (0..99, clamped), taken from the value's exact binary value. An exact midpoint rounds away
// from zero (2.5 -> "3", 0.125 at 2 -> "0.13"); 1.005 is really 1.00499999999999989... and
// gives "1.00". A negative value keeps its sign even when it rounds to zero (-0.001 -> "-0.00").
std::string FormatFixed(double v, int decimals);

// Custom patterns of '0' placeholders and one '.': the count of '0's before the point is the
// minimum number of integer digits, the count after it the exact number of decimals
// ("00": 5 -> "05", 59.5 -> "60", -5 -> "-05"; "0.000": 5.25 -> "5.250"; ".00": 0.5 -> ".50").
// An integer part longer than its placeholders is written whole. Any other character is copied
// where it stands; a second '.' is dropped. An empty pattern gives the default text.
// Floating values are first cut to 15 significant digits (7 for a float, as the float's own
// formatting does: 0.35f with "0.0" gives "0.4"), then a midpoint rounds away from zero.
// A negative value keeps its sign when it rounds to zero ("-0.00"), and so does -0.
std::string FormatCustom(double v, std::string_view pattern);
std::string FormatCustom(float v, std::string_view pattern);
std::string FormatCustom(long long v, std::string_view pattern);
inline std::string FormatCustom(int v, std::string_view pattern) {
  return FormatCustom(static_cast<long long>(v), pattern);
}

// Integers a composite argument takes as numbers (bool and char have their own meaning).
template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One argument of FormatComposite. Holds a view of a text argument, so it must not outlive
// the call it was made for.
class FormatArg {
 public:
  enum class Kind { None, Int, Float, Double, Bool, Text };

  constexpr FormatArg() = default;
  template <FormatInteger T>
  constexpr FormatArg(T v) : kind_(Kind::Int), int_(static_cast<long long>(v)) {}
  constexpr FormatArg(bool v) : kind_(Kind::Bool), int_(v ? 1 : 0) {}
  constexpr FormatArg(float v) : kind_(Kind::Float), float_(v) {}
  constexpr FormatArg(double v) : kind_(Kind::Double), double_(v) {}
  constexpr FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
  constexpr FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
  // A char would print as its code; pass a string instead.
  FormatArg(char) = delete;

  // The argument's text under a format string (the part after ':' in a placeholder).
  void AppendTo(std::string& out, std::string_view format) const;

 private:
  Kind kind_ = Kind::None;
  union {
    long long int_ = 0;
    float float_;
    double double_;
  };
  std::string_view text_;
};

// Composite formatting: "{index[,width][:format]}" placeholders take the argument at
// `index`; "{{" and "}}" are literal braces. A positive width right-aligns in that many
// columns, a negative one left-aligns. Format strings: "F<n>" fixed (FormatFixed, "F" alone
// is "F2"), "D<n>" zero-padded integers, none or any other letter with up to two digits ("G")
// the default text, anything else a custom pattern (FormatCustom, with the float rules for a
// float argument). Texts and bools ("True"/"False") ignore the format.
//   FormatComposite("{0:00}:{1:00}", 3, 7) == "03:07";  FormatComposite("{0:00}", -3) == "-03"
// A placeholder that does not parse or names a missing argument is copied as written, so the
// mistake shows in the text instead of stopping the game.
std::string FormatCompositeArgs(std::string_view fmt, const FormatArg* args, std::size_t count);

template <class... Args>
std::string FormatComposite(std::string_view fmt, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return FormatCompositeArgs(fmt, list, sizeof...(Args));
}

// Nearest int, a midpoint going to the even neighbour (44.5 -> 44, 45.5 -> 46, -2.5 -> -2).
// NaN gives 0; values beyond the int range clamp to it.
int RoundHalfEvenToInt(double v);

// Upper-cases the ASCII letters a-z and leaves every other byte as it is.
std::string ToUpperInvariant(std::string_view s);

// Every non-overlapping occurrence of `from`, left to right, replaced by `to`. An empty
// `from` leaves the text unchanged.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to);

// int.Parse rules: optional leading and trailing white space (space, \t \n \v \f \r), an
// optional '+' or '-', then one or more ASCII digits. Fails on anything else and on overflow
// of the int range. On failure `out` is set to 0.
bool TryParseInt(std::string_view text, int& out);

}  // namespace sc
