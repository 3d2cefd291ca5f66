/*
 * Pins down the text produced by the number formatters, plus the related rounding, parsing and
 * string helpers. Most tests walk a table of inputs and exact expected strings; two others sweep
 * many values and check them against an independent answer, from_chars or integer arithmetic. The
 * rounding rules differ on purpose between the functions: FormatFixed rounds the exact stored
 * value, FormatCustom first cuts it to a set number of digits, and RoundHalfEvenToInt sends ties
 * to the even side.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace sc {
namespace {

constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();

TEST(FormatFloat, MatchesTheDefaultTextTable) {
  struct Row {
    float value;
    const char* expected;
  };
  // The fewest digits that identify the float are used, and zeros fill the rest: 123456789 is
  // stored as 123456792, for which 12345679 is enough, hence "123456790". Plain layout holds from
  // 0.0001 up to 1e8; 0.00001 and 1e9 already switch to an exponent of at least two digits.
  const Row rows[] = {
      {37.5f, "37.5"},
      {3.0f, "3"},
      {0.55f, "0.55"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.33333334"},
      {-60.0f, "-60"},
      {-0.0f, "-0"},
      {0.0f, "0"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.5e-7f, "1.5E-07"},
      {-0.001234f, "-0.001234"},
      {1e8f, "100000000"},
      {1e9f, "1E+09"},
      {123456789.0f, "123456790"},
      {16777216.0f, "16777216"},
      {1e15f, "1E+15"},
      {3e10f, "3E+10"},
      {3.4028235e38f, "3.4028235E+38"},
      {1e-45f, "1E-45"},
      {1.17549435e-38f, "1.1754944E-38"},
      {kFloatNaN, "NaN"},
      {kFloatInf, "Infinity"},
      {-kFloatInf, "-Infinity"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FormatFloat(row.value), row.expected) << "float " << row.expected;
  }
}

// Wherever the layout puts the point or the exponent, the text must read back as the same float.
TEST(FormatFloat, EveryTextReadsBackAsTheSameFloat) {
  // 0x7F800000 is the bit pattern of infinity, so the loop stays within finite values, from zero
  // through subnormals to the largest. The odd stride keeps changing the low mantissa bits and
  // leaves about 267,500 patterns, each tried with both signs.
  for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 0x1F3Bu) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      const float v = std::bit_cast<float>(bits | sign);
      const std::string text = FormatFloat(v);
      float back = 0;
      auto r = std::from_chars(text.data(), text.data() + text.size(), back);
      ASSERT_EQ(r.ec, std::errc()) << text;
      // from_chars stops quietly at the first character it can't use, so the end pointer proves
      // that the whole text was read.
      ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
      // Bits are compared because == would accept 0 for -0.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits | sign) << text;
    }
  }
}

TEST(FormatDouble, SwitchesToScientificAtSeventeenDigits) {
  struct Row {
    double value;
    const char* expected;
  };
  // 1e16 has 17 digits and is still written out; 1e17 would need 18 and goes scientific.
  const Row rows[] = {
      {0.1, "0.1"},
      {1e15, "1000000000000000"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {0.00001, "1E-05"},
      {5e-324, "5E-324"},
      {-1.7976931348623157e308, "-1.7976931348623157E+308"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FormatDouble(row.value), row.expected) << "double " << row.expected;
  }
}

TEST(FormatFixed, MatchesTheFixedPointTable) {
  struct Row {
    double value;
    int decimals;
    const char* expected;
  };
  // Ties go away from zero, but only real ties: 0.125 is exact in binary and gives 0.13, while
  // 1.005, 0.35 and 9.995 are stored slightly below their decimal text and round down. A negative
  // number of decimals counts as 0, and the minus sign stays even when all digits round to zero.
  const Row rows[] = {
      {37.5, 2, "37.50"},
      {3.14159, 0, "3"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {1.5, 0, "2"},
      {99.5, 0, "100"},
      {0.125, 2, "0.13"},
      {0.25, 1, "0.3"},
      {1.005, 2, "1.00"},
      {0.35, 1, "0.3"},
      {9.995, 2, "9.99"},
      {-0.001, 2, "-0.00"},
      {-0.0, 1, "-0.0"},
      {0.0, 3, "0.000"},
      {1e21, 2, "1000000000000000000000.00"},
      {7.0, -3, "7"},
      {kFloatNaN, 2, "NaN"},
      {-kFloatInf, 2, "-Infinity"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FormatFixed(row.value, row.decimals), row.expected)
        << row.value << " F" << row.decimals;
  }
}

// Multiples of 1/8 hit exact midpoints at one and two decimals; integer arithmetic knows
// the right answer for each of them.
TEST(FormatFixed, MidpointsOfEighthsRoundAwayFromZero) {
  for (int eighths = -4000; eighths <= 4000; ++eighths) {
    for (int decimals : {0, 1, 2, 3}) {
      long long scaled = std::llabs(eighths);
      for (int i = 0; i < decimals; ++i) scaled *= 10;
      // This is scaled / 8 rounded half up. For 1/8 at two decimals scaled is 100, and (200 + 8) /
      // 16 = 13, which is printed as 0.13.
      const long long rounded = (scaled * 2 + 8) / 16;  // |v| x 10^decimals, half up
      // The sign comes from the input, not the rounded result, so -1/8 at no decimals expects
      // "-0".
      std::string expected = eighths < 0 ? "-" : "";
      long long unit = 1;
      for (int i = 0; i < decimals; ++i) unit *= 10;
      expected += std::to_string(rounded / unit);
      if (decimals > 0) {
        std::string fraction = std::to_string(rounded % unit);
        // The remainder loses its leading zeros in to_string: 8/8 at two decimals gives 100 % 100
        // = 0, which must be padded to "00". It is below unit, so it never has more than decimals
        // digits and the subtraction can't wrap.
        expected += "." + std::string(decimals - fraction.size(), '0') + fraction;
      }
      ASSERT_EQ(FormatFixed(eighths / 8.0, decimals), expected) << eighths << "/8 F" << decimals;
    }
  }
}

TEST(FormatCustom, MatchesThePatternTable) {
  // Chooses the overload under test. It matters because doubles are first cut to 15 significant
  // digits and floats to 7.
  enum class As { Double, Float, Int };
  struct Row {
    double value;
    As as;
    const char* pattern;
    const char* expected;
  };
  // Cutting digits first turns near ties into ties, so 1.005 gives 1.01 here but 1.00 in
  // FormatFixed. The same step makes the float 16777215 into 1.677722E+07, hence 16777220. Zeros
  // before the point are a minimum width, a second point is ignored, and an empty pattern gives
  // the default text.
  const Row rows[] = {
      {5, As::Int, "00", "05"},
      {-5, As::Int, "00", "-05"},
      {1234, As::Int, "00", "1234"},
      {0, As::Int, "00", "00"},
      {7, As::Int, "0.00", "7.00"},
      {LLONG_MIN, As::Int, "0", "-9223372036854775808"},
      {59.5, As::Double, "00", "60"},
      {59.4, As::Double, "00", "59"},
      {5.25, As::Double, "0.000", "5.250"},
      {5.25, As::Double, "0.0", "5.3"},
      {-5.25, As::Double, "0.0", "-5.3"},
      {0.5, As::Double, "0", "1"},
      {0.5, As::Double, ".00", ".50"},
      {12.5, As::Double, ".0", "12.5"},
      {99.96, As::Double, "00.0", "100.0"},
      {1.005, As::Double, "0.00", "1.01"},  // 15 digits first: 1.00500000000000
      {0.006, As::Double, "0.0", "0.0"},
      {-0.001, As::Double, "0.00", "-0.00"},
      {-0.0, As::Double, "0", "-0"},
      {3.5, As::Double, "0 m", "4 m"},
      {3.5, As::Double, "0..0", "3.5"},
      {1.5, As::Double, "", "1.5"},
      {0.35, As::Float, "0.0", "0.4"},  // 7 digits first: 0.3500000
      {0.35, As::Double, "0.0", "0.4"},
      {16777215, As::Float, "0", "16777220"},
      {2.675, As::Float, "0.00", "2.68"},
      {kFloatNaN, As::Double, "00", "NaN"},
      {-kFloatInf, As::Float, "00", "-Infinity"},
  };
  for (const Row& row : rows) {
    // Rows hold doubles, so the value is cast back to its real type here. LLONG_MIN survives the
    // trip because it is a power of two.
    const std::string actual =
        row.as == As::Int     ? FormatCustom(static_cast<long long>(row.value), row.pattern)
        : row.as == As::Float ? FormatCustom(static_cast<float>(row.value), row.pattern)
                              : FormatCustom(row.value, row.pattern);
    EXPECT_EQ(actual, row.expected) << row.value << " with \"" << row.pattern << '"';
  }
}

TEST(FormatComposite, FillsPlaceholdersFromTheArguments) {
  struct Row {
    std::string actual;
    const char* expected;
  };
  // Each argument is formatted alone, so 59.5 becomes 60 with no carry into the field before it.
  // Text and bool arguments ignore a numeric pattern, and a positive width aligns right, a
  // negative one left. A placeholder that has no matching argument, is not a number or is not
  // closed stays in the text as written.
  const Row rows[] = {
      {FormatComposite("{0:00}:{1:00}", 3, 7), "03:07"},
      {FormatComposite("{0:00}:{1:00}", -3, 59.5), "-03:60"},
      {FormatComposite("{1}/{0}", 10, 3), "3/10"},
      {FormatComposite("{0} {1} {2}", 1.5f, 0.1, std::string("km")), "1.5 0.1 km"},
      {FormatComposite("{0:0.0}", 0.35f), "0.4"},
      {FormatComposite("{0:F2}|{0:F}|{0:G}", 2.345f), "2.35|2.35|2.345"},
      {FormatComposite("{0:D3}", -7), "-007"},
      {FormatComposite("{0:00} {1:00} {2}", "txt", true, false), "txt True False"},
      {FormatComposite("[{0,4}][{0,-4}]", 42), "[  42][42  ]"},
      {FormatComposite("{{{0}}}", 5), "{5}"},
      {FormatComposite("{1} {x} {0", 5), "{1} {x} {0"},
      {FormatComposite("no placeholders"), "no placeholders"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected);
}

TEST(RoundHalfEvenToInt, SendsMidpointsToTheEvenNeighbour) {
  struct Row {
    double value;
    int expected;
  };
  // NaN becomes 0 and values beyond int are held at its limits. The last row is a tie just below
  // INT_MAX: the even neighbour is the lower one, so it still fits.
  const Row rows[] = {
      {44.5, 44},
      {45.5, 46},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {2.4999999, 2},
      {2.5000001, 3},
      {-7.2, -7},
      {kFloatNaN, 0},
      {1e20, INT_MAX},
      {-1e20, INT_MIN},
      {2147483646.5, 2147483646},
  };
  for (const Row& row : rows) EXPECT_EQ(RoundHalfEvenToInt(row.value), row.expected) << row.value;
}

TEST(TextHelpers, UpperCaseAndReplace) {
  // Only ASCII letters change; the bytes of ö pass through.
  EXPECT_EQ(ToUpperInvariant("Level 3: gö!"), "LEVEL 3: Gö!");
  // Inserted text is not searched again, or this call would never finish. An empty search text, as
  // in "keep" below, changes nothing.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abcabc", "bc", ""), "aa");
  EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
  EXPECT_EQ(ReplaceAll("keep", "", "x"), "keep");
  EXPECT_EQ(ReplaceAll("{name} and {name}", "{name}", "Ann"), "Ann and Ann");
}

TEST(TryParseInt, FollowsIntParseRules) {
  struct Row {
    const char* text;
    bool ok;
    int value;
  };
  // White space is allowed around the number but not between sign and digits. Both int limits
  // parse, and one step past either fails instead of wrapping.
  const Row rows[] = {
      {"42", true, 42},
      {"  -17\t", true, -17},
      {"+7", true, 7},
      {"\n0\r", true, 0},
      {"007", true, 7},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"- 5", false, 0},
      {"1 2", false, 0},
      {"12a", false, 0},
      {"1.0", false, 0},
      {"0x10", false, 0},
      {"++1", false, 0},
  };
  for (const Row& row : rows) {
    // The odd start value shows that a failed parse writes 0 and does not leave the variable
    // alone.
    int value = 12345;
    EXPECT_EQ(TryParseInt(row.text, value), row.ok) << '"' << row.text << '"';
    EXPECT_EQ(value, row.value) << '"' << row.text << '"';
  }
}

}  // namespace
}  // namespace sc
