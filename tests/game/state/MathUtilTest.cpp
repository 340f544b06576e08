/*
 * Checks the number helpers for short display text, integers of any size with decimal factors, and
 * progress ratios, then rectangle overlap, shuffling, ids and the clock. The functions are static
 * and the tests share nothing, so there is no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/state/MathUtil.h"

namespace cacao {
namespace {

TEST(MathUtil, OneDecimalShortForm) {
  EXPECT_EQ(MathUtil::StringTransfer("999999"), "999999");
  EXPECT_EQ(MathUtil::StringTransfer("1000000"), "1M");
  // One decimal is kept without rounding up: 1.05 leaves 1.0, and the zero is dropped.
  EXPECT_EQ(MathUtil::StringTransfer("1050000"), "1M");
  EXPECT_EQ(MathUtil::StringTransfer("12345678"), "12.3M");
  EXPECT_EQ(MathUtil::NumberString(12345678.0f), "12.3M");
  EXPECT_EQ(MathUtil::NumberString(1e12f), "1T");  // 7 digits at every size: 1.000000E12
  EXPECT_EQ(MathUtil::NumberString(2500000.5), "2.5M");
}

TEST(MathUtil, BigIntegerArithmeticWithDecimalFactors) {
  const mpz_class big("1" + std::string(100, '0'));
  EXPECT_EQ(MathUtil::BigIntegerMultiply(big, 1.5), big + big / 2);
  EXPECT_EQ(MathUtil::BigIntegerMultiply(mpz_class(100), 0.1234567), mpz_class(12));  // 5 decimals kept
  EXPECT_EQ(MathUtil::BigIntegerMultiply(mpz_class(10), -2.5), mpz_class(-25));
  EXPECT_EQ(MathUtil::BigIntegerDivision(mpz_class(100), 2.5), mpz_class(40));
  EXPECT_EQ(MathUtil::BigIntegerDivision(mpz_class(100), 0.0), mpz_class(0));
  EXPECT_EQ(MathUtil::BigIntegerMultiply(1.5, 2.25), mpz_class(3));
  EXPECT_EQ(MathUtil::BigIntegerPow(10.0, 100), big);
  EXPECT_EQ(MathUtil::BigIntegerPow(1.5, 2), mpz_class(2));
  EXPECT_EQ(MathUtil::BigIntegerPow(2.0, -1), mpz_class(0));
}

TEST(MathUtil, ProgressRatioOfBigIntegers) {
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(-5, 10), 0.0f);
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(500, 10), 1.0f);
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(3, 0), 0.0f);
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(3, 6), 0.5f);
  // A top three digits shorter than the bottom reads as 0, though 5 / 1000 is 0.005; one digit
  // shorter, as in 25 / 100, is still divided.
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(5, 1000), 0.0f);  // three digits shorter
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(25, 100), 0.25f);
  EXPECT_FLOAT_EQ(MathUtil::BigIntegerDivision01(mpz_class("2500000"), mpz_class("10000000")), 0.25f);
}

TEST(MathUtil, RectanglesThatOnlyTouchDoNotIntersect) {
  MathUtil::Rect a{0, 0, 10, 10}, b{10, 0, 5, 5};
  EXPECT_FALSE(MathUtil::Intersect(a, b));
  // A negative size runs backwards: 10 with -4 covers 6 to 10, so d at 7 lies inside.
  MathUtil::Rect c{10, 10, -4, -4}, d{7, 7, 1, 1};
  EXPECT_TRUE(MathUtil::Intersect(c, d));
  EXPECT_FLOAT_EQ(c.x, 6.0f);  // the caller's rectangle was flipped in place
  EXPECT_FLOAT_EQ(c.width, 4.0f);
}

TEST(MathUtil, ShuffleKeepsEveryElementOnceAndIdsDiffer) {
  const std::array<int, 6> input{1, 2, 3, 4, 5, 6};
  std::vector<int> shuffled = MathUtil::RandomSort(std::span<const int>(input));
  // A shuffle may give any order, even the input's, so the result is sorted before it is compared.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, std::vector<int>(input.begin(), input.end()));
  EXPECT_NE(MathUtil::GenerateIntID(), MathUtil::GenerateIntID());
  // The bound has the size of a clock in milliseconds; the same time in seconds would be a
  // thousand times smaller and fail.
  EXPECT_GT(MathUtil::GetTime(), std::int64_t{1700000000000});
}

}  // namespace
}  // namespace cacao
