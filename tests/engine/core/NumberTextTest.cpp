/*
 * Pins down the exact text NumberText writes for doubles and floats, and the values it reads back.
 * Tables of known pairs cover the shortest, fixed and exponent forms, rounding to significant
 * digits, and parsing. A last test sends random bit patterns through writing and parsing and
 * compares the bits. The writers take a begin and end pointer and return an end pointer with an
 * error code, which Between and Text turn into strings for comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/core/Compat.h"
#include "engine/core/NumberText.h"

// These cases run in the desktop build and, under node, in the browser build: both must write
// and read every number exactly alike.
namespace cacao {
namespace {

// The text is measured by its two pointers, so it needs no terminating zero; last must not lie
// before first.
std::string Between(const char* first, const char* last) {
  return std::string(first, static_cast<std::size_t>(last - first));
}

// Runs one writer on a local buffer, checks that it reported no error and returns just the
// characters written. 400 bytes leave ample room for the largest double in fixed form, which has
// 309 digits.
template <class Write>
std::string Text(Write write) {
  char buffer[400];
  const auto result = write(buffer, buffer + sizeof buffer);
  EXPECT_EQ(result.ec, std::errc());
  return Between(buffer, result.ptr);
}

struct DoubleCase {
  double value;
  const char* text;
};

TEST(NumberText, ShortestPicksTheShorterOfFixedAndExponentForms) {
  const double inf = std::numeric_limits<double>::infinity();
  // Fixed form wins a tie. 0.001 and 1e-03 both take five characters, so 0.001 stays fixed, while
  // 0.0001 takes six against five for 1e-04. The exponent has a sign and at least two digits,
  // which counts towards its length.
  const DoubleCase cases[] = {
      {0.1, "0.1"},
      {100.0, "100"},
      {123000.0, "123000"},
      {1e6, "1e+06"},
      {123456789.0, "123456789"},
      {1e16, "1e+16"},
      {1.5e300, "1.5e+300"},
      {0.001, "0.001"},
      {0.0001, "1e-04"},
      {0.00012, "0.00012"},
      {-2.5, "-2.5"},
      {0.0, "0"},
      {-0.0, "-0"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {-2.2250738585072014e-308, "-2.2250738585072014e-308"},  // the longest text there is
      {inf, "inf"},
      {-inf, "-inf"},
      {std::nan(""), "nan"},
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(Text([&](char* a, char* b) { return NumberText::Shortest(a, b, c.value); }), c.text);
    // The string version must agree with the buffer version for every case.
    EXPECT_EQ(NumberText::ShortestText(c.value), c.text);
  }
}

TEST(NumberText, ShortestOfAFloatUsesTheFloatsOwnDigits) {
  // Widened to a double, 0.1f would need many more digits to be told apart from its neighbours, so
  // the float overload must work from the float's own precision.
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.1f, "0.1"},     {16777216.0f, "16777216"},
               {1e7f, "1e+07"},   {3.4028235e38f, "3.4028235e+38"},
               {1e-45f, "1e-45"}, {2.5f, "2.5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Text([&](char* a, char* b) { return NumberText::Shortest(a, b, c.value); }), c.text);
  }
}

TEST(NumberText, FixedAndExponentFormsRoundCorrectly) {
  // Ties are judged on the exact binary value. 1234.5 is held exactly, so with three decimals its
  // exponent form 1.2345 is a true tie and goes to the even 1.234.
  const struct {
    double value;
    int decimals;
    const char* fixed;
    const char* scientific;
  } cases[] = {
      {0.125, 2, "0.12", "1.25e-01"},  // an exact tie goes to the even digit
      {2.675, 2, "2.67", "2.67e+00"},  // held just below 2.675
      {2.5, 0, "2", "2e+00"},
      {1234.5, 3, "1234.500", "1.234e+03"},
      {1e21, 0, "1000000000000000000000", "1e+21"},
      {-0.5, 1, "-0.5", "-5.0e-01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text([&](char* a, char* b) { return NumberText::Fixed(a, b, c.value, c.decimals); }), c.fixed);
    EXPECT_EQ(Text([&](char* a, char* b) { return NumberText::Scientific(a, b, c.value, c.decimals); }), c.scientific);
  }
  EXPECT_EQ(Text([](char* a, char* b) { return NumberText::ShortestFixed(a, b, 1.5e22); }), "15000000000000000000000");
  // A whole number beyond the shortest digits is written exactly, not padded with zeros.
  EXPECT_EQ(Text([](char* a, char* b) { return NumberText::ShortestFixed(a, b, 1e23); }), "99999999999999991611392");
  // Fixed form is kept even where the exponent form would be shorter.
  EXPECT_EQ(Text([](char* a, char* b) { return NumberText::ShortestFixed(a, b, 1e-7); }), "0.0000001");
}

TEST(NumberText, ABufferTooSmallIsReportedNotOverrun) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // The writer is told of only four bytes of the eight, so the last four act as a guard that must
  // still hold 'x' afterwards. Both numbers need more than four characters. What the first four
  // bytes hold after a failure is left open.
  const auto fixed = NumberText::Fixed(buffer, buffer + 4, 12345.0, 1);
  EXPECT_EQ(fixed.ec, std::errc::value_too_large);
  const auto shortest = NumberText::Shortest(buffer, buffer + 4, 0.123456);
  EXPECT_EQ(shortest.ec, std::errc::value_too_large);
  EXPECT_EQ(std::string(buffer + 4, 4), "xxxx");
}

TEST(NumberText, DigitsRoundedToSignificantOnes) {
  // The exponent belongs to the first digit: 9.999999 times 10 to the 5th.
  const DecimalDigits d = NumberText::Digits(999999.94, 7);
  EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), "9999999");
  EXPECT_EQ(d.exponent, 5);
  // Rounding 9.9996 to four digits carries all the way to 10.00, so the exponent rises from -4 to
  // -3 and the trailing zeros are dropped, leaving a single 1.
  const DecimalDigits up = NumberText::Digits(0.00099996, 4);
  EXPECT_EQ(std::string(up.digits, static_cast<std::size_t>(up.count)), "1");
  EXPECT_EQ(up.exponent, -3);
  char plain[400];
  // Two digits leave 12 with the exponent 3, so WritePlain fills the places down to the units with
  // zeros.
  EXPECT_EQ(Between(plain, NumberText::WritePlain(NumberText::Digits(-1234.5, 2), plain)), "-1200");
}

TEST(NumberText, ParsesAsFromCharsDoes) {
  const struct {
    const char* text;
    double value;
    std::size_t read;  // 0: not a number
  } cases[] = {
      {"0.1", 0.1, 3}, {"-2.5e3", -2500.0, 6}, {"1.5x", 1.5, 3},
      {"7", 7.0, 1},   {"+1", 0, 0},           {" 1", 0, 0},
      {"", 0, 0},      {"e5", 0, 0},           {"2.2250738585072011e-308", 2.2250738585072011e-308, 23},
  };
  // Parsing stops at the first character that cannot continue the number, so "1.5x" succeeds after
  // three characters. A leading plus sign or space is refused outright.
  for (const auto& c : cases) {
    double value = 0;
    const auto result = NumberText::Parse(c.text, c.text + std::strlen(c.text), value);
    if (c.read == 0) {
      EXPECT_NE(result.ec, std::errc()) << c.text;
      continue;
    }
    EXPECT_EQ(result.ec, std::errc()) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(result.ptr - c.text), c.read) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  float single = 0;
  // 16777217 lies halfway between the floats 16777216 and 16777218, and the tie goes to the even
  // one.
  EXPECT_TRUE(NumberText::ParseWhole("16777217", single));
  EXPECT_EQ(single, 16777216.0f);  // rounded once, to the float, never through a double
  EXPECT_FALSE(NumberText::ParseWhole("1,5", single));
  double whole = 0;
  // ParseWhole accepts a text only if all of it is the number, so one trailing space is enough to
  // fail.
  EXPECT_FALSE(NumberText::ParseWhole("12 ", whole));
}

// Every shortest text reads back as the very same bits, for doubles and floats alike.
TEST(NumberText, ShortestTextsReadBackBitForBit) {
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937_64 random(22);
  for (int i = 0; i < 20000; ++i) {
    const double d = BitCast<double>(random());
    const float f = BitCast<float>(static_cast<std::uint32_t>(random()));
    // Infinities and NaNs are skipped; the text "nan" does not carry a NaN's bits, so it could not
    // pass a bit comparison.
    if (!std::isfinite(d) || !std::isfinite(f)) continue;
    char text[400];
    double backD = 0;
    const char* endD = NumberText::Shortest(text, text + sizeof text, d).ptr;
    // The end pointers must match, which shows that the whole text was read and not just a valid
    // beginning.
    ASSERT_EQ(NumberText::Parse(text, endD, backD).ptr, endD);
    // Bits are compared because == treats 0.0 and -0.0 as equal and would miss a lost sign.
    ASSERT_EQ(BitCast<std::uint64_t>(backD), BitCast<std::uint64_t>(d)) << Between(text, endD);
    float backF = 0;
    const char* endF = NumberText::Shortest(text, text + sizeof text, f).ptr;
    ASSERT_EQ(NumberText::Parse(text, endF, backF).ptr, endF);
    ASSERT_EQ(BitCast<std::uint32_t>(backF), BitCast<std::uint32_t>(f)) << Between(text, endF);
  }
}

}  // namespace
}  // namespace cacao
