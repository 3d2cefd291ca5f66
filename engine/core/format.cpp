/*
 * Turns numbers into text and fills composite format strings, with no shared state and no use of
 * the locale. Default and custom texts go through a Decimal: ToDecimal or IntegerDecimal extracts
 * the significant digits, then GeneralText lays them out directly, or RoundAt cuts them and
 * LayoutPattern runs them through a pattern. FormatFixed skips that step and prints from the exact
 * binary value. FormatCompositeArgs scans for placeholders, and FormatArg::AppendTo picks one of
 * these routes from the argument's kind and its format string.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace sc {

namespace {

// Sizes the stack buffer in FormatFixed, so decimals must be clamped to it before printing.
constexpr int kMaxFixedDecimals = 99;
// Digits a custom pattern sees of a double and of a float before its own rounding.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Below these many digits the default text stays out of scientific notation.
constexpr int kDoubleGeneralDigits = 17;
constexpr int kFloatGeneralDigits = 9;

// A decimal number as significant digits: value = 0.d0 d1 d2 ... x 10^scale.
// No trailing zeros; zero has no digits.
struct Decimal {
  // 37.5 is held as digits 375 with scale 2, and 0.05 as digit 5 with scale -1. The sign is kept
  // apart so that negative zero survives. The 24 digits leave room for a shortest double (17) and
  // the largest integer magnitude (19).
  bool negative = false;
  int count = 0;
  int scale = 0;
  char digits[24] = {};
};

// Callers come here only after isfinite has failed, so whatever is not NaN is an infinity.
std::string NonFiniteText(double v) {
  return std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
}

// Reads to_chars' scientific text of a non-negative value ("1.2345e+07", "5e-324").
void ParseScientific(const char* first, const char* last, Decimal& out) {
  out.count = 0;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p != '.') out.digits[out.count++] = *p;
  }
  int exponent = 0;
  // from_chars refuses a leading '+', so it is stepped over, while a '-' is left for it to read.
  // The loop below strips the zeros that a fixed precision pads with: 37.5 at 15 digits arrives as
  // 3.75000000000000e+01 and leaves 375.
  if (p != last) std::from_chars(p + 1 + (p[1] == '+'), last, exponent);
  while (out.count > 0 && out.digits[out.count - 1] == '0') --out.count;
  // Scientific text has one digit before the point and a Decimal has none, hence the extra one:
  // 1.2345e+07 gets scale 8.
  out.scale = out.count == 0 ? 0 : exponent + 1;
}

// A count of 0 asks for the shortest text that reads back as the same T. T must stay float for a
// float, because widening 0.1f to double first would bring out digits the float never had.
template <class T>
Decimal ToDecimal(T v, int significantDigits) {
  Decimal d;
  d.negative = std::signbit(v);
  // The sign is already stored, so -0 returns with no digits but still negative.
  if (v == 0) return d;
  char buf[64];
  std::to_chars_result r =
      significantDigits > 0
          ? std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                          significantDigits - 1)
          : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  ParseScientific(buf, r.ptr, d);
  return d;
}

Decimal IntegerDecimal(long long v) {
  Decimal d;
  d.negative = v < 0;
  // Negating in unsigned arithmetic also works for the lowest long long, whose magnitude does not
  // fit the signed type.
  unsigned long long magnitude =
      d.negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  if (magnitude == 0) return d;
  char* end = std::to_chars(d.digits, d.digits + sizeof d.digits, magnitude).ptr;
  d.count = static_cast<int>(end - d.digits);
  // Scale is taken before the trailing zeros go, so 1200 becomes digits 12 with scale 4.
  d.scale = d.count;
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

// Keeps the digits before position `pos` (counted from the first digit); a dropped digit of
// 5 or more carries into them, which is a midpoint going away from zero.
void RoundAt(Decimal& d, int pos) {
  // A position past the stored digits drops only zeros. A negative position lies above the first
  // digit by more than one place, so the value is under half a unit and becomes zero.
  if (pos >= d.count) return;
  int i = std::max(pos, 0);
  if (pos >= 0 && d.digits[pos] >= '5') {
    while (i > 0 && d.digits[i - 1] == '9') --i;
    // Every kept digit was a 9, or none was kept, so the carry becomes a new leading 1. 9.96 to
    // one decimal has digits 996, scale 1 and position 2, and ends as digit 1 with scale 2, which
    // is 10.0.
    if (i == 0) {
      d.digits[0] = '1';
      d.scale += 1;
      i = 1;
    } else {
      d.digits[i - 1] += 1;
    }
  } else {
    while (i > 0 && d.digits[i - 1] == '0') --i;
  }
  // Nines passed by the carry and zeros at the new end are both cut, which keeps the rule of no
  // trailing zeros. The sign stays, so a negative value rounded to zero still prints its minus.
  d.count = i;
  if (d.count == 0) d.scale = 0;
}

// Supplies the zeros a Decimal leaves out: those stripped from the end, and those between the
// point and the first digit of a small fraction, where the index is negative.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < d.count ? d.digits[index] : '0';
}

void AppendExponent(std::string& out, int exponent) {
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  char buf[8];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, magnitude).ptr);
}

// The general ("G") layout of a shortest digit string.
std::string GeneralText(const Decimal& d, int precision) {
  std::string out;
  if (d.negative) out += '-';
  if (d.count == 0) return out + '0';
  // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes 1E-05. Taking the larger
  // of precision and digit count keeps a number plain while all its digits stand before the point.
  if (d.scale > std::max(precision, d.count) || d.scale < -3) {
    out += d.digits[0];
    if (d.count > 1) {
      out += '.';
      out.append(d.digits + 1, d.count - 1);
    }
    AppendExponent(out, d.scale - 1);
    return out;
  }
  // For 0.05 the scale is -1: this writes the 0, the integer loop does nothing, and the last loop
  // starts at index -1, giving one zero and then the 5.
  if (d.scale <= 0) out += '0';
  for (int i = 0; i < d.scale; ++i) out += DigitAt(d, i);
  if (d.count > d.scale) out += '.';
  for (int i = d.scale; i < d.count; ++i) out += DigitAt(d, i);
  return out;
}

struct PatternShape {
  int integerZeros = 0;
  int fractionZeros = 0;
};

// Later points change nothing here, so "0.0.0" measures as one integer and two fraction places,
// matching LayoutPattern, which drops the second point.
PatternShape MeasurePattern(std::string_view pattern) {
  PatternShape shape;
  bool afterPoint = false;
  for (char c : pattern) {
    if (c == '.') afterPoint = true;
    if (c == '0') ++(afterPoint ? shape.fractionZeros : shape.integerZeros);
  }
  return shape;
}

// Writes a rounded number through a pattern of '0' placeholders: integer digits beyond the
// placeholders all go out at the first one, short integer parts are padded with zeros.
std::string LayoutPattern(const Decimal& d, std::string_view pattern, PatternShape shape) {
  std::string integer;
  // A scale of 0 or less leaves the integer part empty, so the pattern alone decides whether a
  // leading zero shows.
  for (int i = 0; i < d.scale; ++i) integer += DigitAt(d, i);
  if (static_cast<int>(integer.size()) < shape.integerZeros) {
    integer.insert(0, shape.integerZeros - integer.size(), '0');
  }
  // The padding above makes the integer at least as long as its placeholders, so this unsigned
  // subtraction cannot wrap.
  const std::size_t overflow = integer.size() - shape.integerZeros;

  std::string out;
  std::size_t nextInteger = 0;
  int nextFraction = 0;
  bool afterPoint = false;
  // Puts out the surplus digits once, before the first integer placeholder or the point, whichever
  // comes first. 1234 through "00" has an overflow of 2: "12" goes out with the first
  // placeholder's 3, then the 4. With ".00", 12.5 gets its whole integer part at the point.
  auto flushOverflow = [&] {
    if (nextInteger == 0) out.append(integer, 0, overflow), nextInteger = overflow;
  };
  for (char c : pattern) {
    if (c == '.') {
      if (afterPoint) continue;
      afterPoint = true;
      flushOverflow();
      if (shape.fractionZeros > 0) out += '.';
    } else if (c == '0' && !afterPoint) {
      flushOverflow();
      out += integer[nextInteger++];
    } else if (c == '0') {
      out += DigitAt(d, d.scale + nextFraction++);
    } else {
      out += c;
    }
  }
  // The sign goes in front of the whole text, including literal characters that open the pattern.
  if (d.negative && !out.empty()) out.insert(0, 1, '-');
  return out;
}

std::string CustomText(Decimal d, std::string_view pattern) {
  const PatternShape shape = MeasurePattern(pattern);
  // The digits to keep are the integer ones plus the pattern's decimals. 59.5 under "00" has scale
  // 2, so it is cut at position 2; the 5 there carries through the 9 and leaves digit 6 with scale
  // 2, laid out as 60.
  RoundAt(d, d.scale + shape.fractionZeros);
  return LayoutPattern(d, pattern, shape);
}

// True when |v| lies exactly halfway between two multiples of 10^-decimals, which happens
// when its lowest set bit is worth exactly 2^-(decimals+1).
bool IsDecimalMidpoint(double magnitude, int decimals) {
  // With that lowest bit, multiplying by 10^decimals leaves an odd number over two. 0.125 ends at
  // 2^-3, so it is a midpoint at 2 decimals. The argument must not be negative, as the sign bit
  // would end up in the exponent field.
  if (magnitude == 0) return false;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    // Reads the mantissa as a whole number: the exponent bias of 1023 plus the 52 fraction bits.
    // Subnormals have no implicit bit and keep the fixed -1074.
    exponent = biased - 1075;
  }
  return exponent + std::countr_zero(mantissa) == -(decimals + 1);
}

// Adds one unit in the last place of a plain decimal text ("0.129" -> "0.130", "9.9" -> "10.0").
void IncrementLastDigit(std::string& text, std::size_t first) {
  // The start position lies after any minus sign, so a carry out of the top digit is inserted
  // between sign and digits: "-9" becomes "-10".
  for (std::size_t i = text.size(); i-- > first;) {
    if (text[i] == '.') continue;
    if (text[i] != '9') {
      ++text[i];
      return;
    }
    text[i] = '0';
  }
  text.insert(first, 1, '1');
}

std::string_view Trim(std::string_view s) {
  auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && isWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && isWhite(s.back())) s.remove_suffix(1);
  return s;
}

void AppendAligned(std::string& out, const std::string& text, int width) {
  // Width counts bytes, and a text already wider than it is written uncut.
  const int pad = std::abs(width) - static_cast<int>(text.size());
  if (pad > 0 && width > 0) out.append(pad, ' ');
  out += text;
  if (pad > 0 && width < 0) out.append(pad, ' ');
}

// The whole text is one decimal integer, optionally negative.
bool ParseWhole(std::string_view text, int& value) {
  // from_chars takes neither '+' nor white space, so callers trim first. The pointer test refuses
  // trailing characters, and an overflow shows in the error code.
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// A standard format letter with an optional count of 0..99 ("F2", "D3", "G"); -1 when absent.
bool ParseStandard(std::string_view format, char& letter, int& count) {
  // One letter and two digits at most; a longer format such as "F100" is therefore treated as a
  // custom pattern. Letter and count mean something only when this returns true.
  if (format.empty() || format.size() > 3) return false;
  letter = format[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return false;
  count = -1;
  return format.size() == 1 || (ParseWhole(format.substr(1), count) && count >= 0);
}

// Parses "index[,width][:format]" (the inside of a placeholder).
bool ParsePlaceholder(std::string_view body, int& index, int& width, std::string_view& format) {
  // The format is split off first, so a comma inside it is not taken for a width. "1,-8:F2" gives
  // index 1, width -8 and format "F2".
  const std::size_t colon = body.find(':');
  format = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
  const std::string_view head = body.substr(0, colon);
  const std::size_t comma = head.find(',');
  width = 0;
  // Refusing a negative index here keeps the caller's cast to size_t from wrapping.
  return ParseWhole(Trim(head.substr(0, comma)), index) && index >= 0 &&
         (comma == std::string_view::npos || ParseWhole(Trim(head.substr(comma + 1)), width));
}

}  // namespace

std::string FormatFloat(float v) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  return GeneralText(ToDecimal(v, 0), kFloatGeneralDigits);
}

std::string FormatDouble(double v) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  return GeneralText(ToDecimal(v, 0), kDoubleGeneralDigits);
}

std::string FormatInt(long long v) {
  char buf[24];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string FormatFixed(double v, int decimals) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  const double magnitude = std::fabs(v);
  // 309 integer digits, the point and the decimals fit.
  char buf[320 + kMaxFixedDecimals + 2];
  // The sign is written separately and the digits come from the magnitude, so -0 and negatives
  // that round to zero keep their minus.
  std::string out = std::signbit(v) ? "-" : "";
  const std::size_t first = out.size();
  // Left to itself, to_chars settles an exact tie towards the even digit, so ties are handled by
  // hand.
  if (IsDecimalMidpoint(magnitude, decimals)) {
    // The exact value ends in a 5 one place further: drop it and round the rest up.
    char* end =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals + 1).ptr;
    // One more decimal shows the tie exactly. 0.125 at 2 decimals loses its 5 and goes from 0.12
    // to 0.13; 2.5 at 0 decimals loses the point as well and goes from 2 to 3.
    out.append(buf, end - buf - (decimals == 0 ? 2 : 1));
    IncrementLastDigit(out, first);
    return out;
  }
  char* end =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals).ptr;
  return out.append(buf, end);
}

std::string FormatCustom(double v, std::string_view pattern) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (pattern.empty()) return FormatDouble(v);
  // The first cut hides binary noise: 0.1 + 0.2 holds 0.30000000000000004, but the pattern sees
  // 0.3.
  return CustomText(ToDecimal(v, kDoubleCustomDigits), pattern);
}

std::string FormatCustom(float v, std::string_view pattern) {
  if (!std::isfinite(v)) return NonFiniteText(v);
  if (pattern.empty()) return FormatFloat(v);
  return CustomText(ToDecimal(v, kFloatCustomDigits), pattern);
}

std::string FormatCustom(long long v, std::string_view pattern) {
  if (pattern.empty()) return FormatInt(v);
  // Integers keep all their digits, without the cut made for floating values.
  return CustomText(IntegerDecimal(v), pattern);
}

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
  if (kind_ == Kind::Text) out += text_;
  if (kind_ == Kind::Bool) out += int_ != 0 ? "True" : "False";
  // Texts and bools are finished at this point, and an argument of kind None adds nothing.
  if (kind_ != Kind::Int && kind_ != Kind::Float && kind_ != Kind::Double) return;
  char letter = 0;
  int count = -1;
  const bool standard = ParseStandard(format, letter, count);
  if (standard && letter == 'F') {
    const double value = kind_ == Kind::Int     ? static_cast<double>(int_)
                         : kind_ == Kind::Float ? static_cast<double>(float_)
                                                : double_;
    out += FormatFixed(value, count < 0 ? 2 : count);
  } else if (standard && letter == 'D' && kind_ == Kind::Int) {
    // A bare "D" has count -1, which must not reach the string length, so at least one zero is
    // used. -7 under "D3" goes through "000" and gives -007.
    out += FormatCustom(int_, std::string(std::max(count, 1), '0'));
  } else {
    // Any other standard letter gives the default text, which is what an empty pattern gives.
    const std::string_view pattern = standard ? std::string_view() : format;
    // The argument's kind picks the overload, so a float gets the 7-digit cut and not the double's
    // 15.
    out += kind_ == Kind::Int     ? FormatCustom(int_, pattern)
           : kind_ == Kind::Float ? FormatCustom(float_, pattern)
                                  : FormatCustom(double_, pattern);
  }
}

std::string FormatCompositeArgs(std::string_view fmt, const FormatArg* args, std::size_t count) {
  std::string out;
  out.reserve(fmt.size() + 8 * count);
  std::string piece;
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as {0}.
    if ((c == '{' || c == '}') && i + 1 < fmt.size() && fmt[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    // An ordinary character gets no closing brace and so takes the same copy path as a broken
    // placeholder.
    const std::size_t close = c == '{' ? fmt.find('}', i + 1) : std::string_view::npos;
    int index = 0;
    int width = 0;
    std::string_view format;
    if (close == std::string_view::npos ||
        !ParsePlaceholder(fmt.substr(i + 1, close - i - 1), index, width, format) ||
        static_cast<std::size_t>(index) >= count) {
      // Only the one character is copied and the scan goes on behind it, so a valid placeholder
      // further in is still filled.
      out += c;
      continue;
    }
    // The argument is built apart from the output because its length must be known before padding.
    piece.clear();
    args[index].AppendTo(piece, format);
    AppendAligned(out, piece, width);
    i = close;
  }
  return out;
}

int RoundHalfEvenToInt(double v) {
  // NaN fails every comparison below and would reach the int conversion, which is undefined for
  // it.
  if (std::isnan(v)) return 0;
  double floor = std::floor(v);
  const double fraction = v - floor;
  // An odd floor on a tie moves up to the even neighbour: -2.5 has floor -3 and fraction 0.5, so
  // it becomes -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) floor += 1;
  // Clamping comes before the cast, since converting a double outside the int range is undefined.
  // Infinities end here too.
  if (floor <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (floor >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(floor);
}

std::string ToUpperInvariant(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends instead of
  // matching its own output.
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

bool TryParseInt(std::string_view text, int& out) {
  out = 0;
  text = Trim(text);
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  if (text.empty()) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // One past INT_MAX is let through because -2147483648 needs that magnitude; the range test
    // after the sign is applied refuses it for positive input. Stopping here also keeps a long run
    // of digits from overflowing the long long.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace sc
