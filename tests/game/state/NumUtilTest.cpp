/*
 * Checks how amounts become the short texts shown to the player, from plain digits through K, M, B
 * and T to two-letter suffixes. The functions need no running game. The chosen notation is the one
 * setting shared between calls, and the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/state/FloatText.h"
#include "game/state/LargeNumSign.h"
#include "game/state/NumUtil.h"
#include "game/state/RateText.h"

namespace cacao {
namespace {

struct FloatCase {
  float value;
  const char* text;
};

TEST(NumUtil, ShortTextOfFloatsMatchesTheTable) {
  // Digits past the second decimal are cut, not rounded: 1999 gives 1.99K, never 2K. Trailing
  // zeros are dropped, so 1200 gives 1.2K and 1005 gives 1K.
  const FloatCase cases[] = {
      {0.0f, "0"},
      {0.75f, "0"},
      {999.0f, "999"},
      {999.9f, "999"},
      {1000.0f, "1K"},
      {1005.0f, "1K"},
      {1010.0f, "1.01K"},
      {1050.0f, "1.05K"},
      {1200.0f, "1.2K"},
      {1999.0f, "1.99K"},
      {12345.0f, "12.34K"},
      {123456.0f, "123.45K"},
      {999999.0f, "999.99K"},
      {1000000.0f, "1M"},
      {9999999.0f, "9.99M"},
      {12345678.0f, "12.34M"},
      {1.5e9f, "1.5B"},
      {1e12f, "999.99B"},  // held as 999,999,995,904
      {std::ldexp(1.0f, 41), "2.19T"},
      {std::ldexp(1.0f, 50), "1.12AA"},
      {1.23456789e20f, "123.45AB"},
      {999999.94f, "999.99K"},  // rounded to 7 digits first
      {std::numeric_limits<float>::max(), "340.28AH"},
  };
  for (const FloatCase& c : cases) {
    // Seventeen digits are enough to tell neighbouring floats apart in a failure message.
    EXPECT_EQ(NumUtil::NumToString(c.value), c.text) << "value " << FloatText::Plain(c.value, 17);
  }
}

TEST(NumUtil, OtherFormsShortenTheirDecimalText) {
  EXPECT_EQ(NumUtil::NumToString(1234.5), "1.23K");  // 1235 after rounding halves away
  // A double is rounded to a whole number first, so 999.5 becomes 1000 and reads 1K, while the
  // float 999.9 above is cut to 999.
  EXPECT_EQ(NumUtil::NumToString(999.5), "1K");
  EXPECT_EQ(NumUtil::NumToString(std::int32_t{1010}), "1.01K");
  EXPECT_EQ(NumUtil::NumToString(std::int64_t{2199023255552}), "2.19T");
  EXPECT_EQ(NumUtil::NumToString(mpz_class("123456789012345678901")), "123.45AB");
  EXPECT_EQ(NumUtil::NumToString(std::int32_t{-12345}), "-12.34K");
  // Beyond "ZZ" the suffix stays "ZZ" and the leading digits follow the length.
  EXPECT_EQ(NumUtil::NumToString(mpz_class("1" + std::string(2047, '0'))), "10ZZ");
}

TEST(NumUtil, StringTransferCutsAndDropsZeros) {
  EXPECT_EQ(NumUtil::StringTransfer("12"), "12");
  EXPECT_EQ(NumUtil::StringTransfer("1000.99"), "1K");
  EXPECT_EQ(NumUtil::StringTransfer("1001"), "1K");
  EXPECT_EQ(NumUtil::StringTransfer("1009"), "1K");  // second decimal 0, first 0: bare
  // 100900 is 100.90 thousand and loses only its last zero; in 100.09 the zero has to stay because
  // a 9 follows it.
  EXPECT_EQ(NumUtil::StringTransfer("100900"), "100.9K");
  EXPECT_EQ(NumUtil::StringTransfer("100090"), "100.09K");
}

TEST(LargeNumSign, GrowsByFiftyAndStopsAfterZZ) {
  LargeNumSign table;
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.At(0), "K");
  // Asking for an index outside the table extends it to 51 entries more than that index: 0 gives
  // 51, and 679 gives 730 below.
  EXPECT_EQ(table.Size(), 51);
  EXPECT_EQ(table.At(3), "T");
  EXPECT_EQ(table.At(4), "AA");
  EXPECT_EQ(table.At(29), "AZ");
  EXPECT_EQ(table.At(30), "BA");
  EXPECT_EQ(table.Size(), 51);  // no growth inside the table
  // The letter pairs start at index 4 and there are 26 * 26 = 676 of them, so the last one is at 4
  // + 675 = 679. Higher indexes get it too.
  EXPECT_EQ(table.At(679), "ZZ");
  EXPECT_EQ(table.Size(), 730);
  EXPECT_EQ(table.At(5000), "ZZ");
}

TEST(FloatText, GeneralFormatOfASingleFloat) {
  EXPECT_EQ(FloatText::General(500.0f), "500");
  EXPECT_EQ(FloatText::General(1.5f), "1.5");
  EXPECT_EQ(FloatText::General(10000000.0f), "1E+07");
  EXPECT_EQ(FloatText::General(0.05f), "0.05");
  // The difference is about 0.049999997, not the float nearest 0.05; rounding to seven digits
  // hides the error.
  EXPECT_EQ(FloatText::General(0.2f - 0.15f), "0.05");
  EXPECT_EQ(FloatText::General(15.0f), "15");
  EXPECT_EQ(FloatText::General(1234567.0f), "1234567");
  EXPECT_EQ(FloatText::General(0.00001f), "1E-05");
  EXPECT_EQ(FloatText::General(-2.5f), "-2.5");
  EXPECT_EQ(FloatText::Fixed(1.25, 3), "1.250");
  // Only 15 significant digits are kept; the places after them are filled with zeros and no
  // exponent is used.
  EXPECT_EQ(FloatText::Plain(123456789557014429696.0, 15), "123456789557014000000");
}

// An amount a second keeps its decimals while it is small (the short text would read 0 for
// a third of a coin) and is the short text, in the notation chosen, from 100 on.
TEST(RateText, SmallRatesKeepTwoDecimalsAndLargeOnesAreTheShortText) {
  // Negative and NaN rates read as 0, so a broken rate never reaches the screen as text.
  const FloatCase cases[] = {{0.0f, "0"},        {0.333f, "0.33"}, {0.5f, "0.5"},
                             {12.5f, "12.5"},    {99.5f, "99.5"},  {100.0f, "100"},
                             {1040.0f, "1.04K"}, {-1.0f, "0"},     {std::numeric_limits<float>::quiet_NaN(), "0"}};
  for (const FloatCase& c : cases) EXPECT_EQ(RateText::PerSecond(c.value), c.text) << c.value;
  NumUtil::SetNotation(NumUtil::Notation::Scientific);
  EXPECT_EQ(RateText::PerSecond(1234567.0f), "1.23e6");
  // Below 100 the notation has no effect.
  EXPECT_EQ(RateText::PerSecond(0.25f), "0.25");
  // The notation is global, so later tests would otherwise read scientific text.
  NumUtil::SetNotation(NumUtil::Notation::Short);
}

}  // namespace
}  // namespace cacao
