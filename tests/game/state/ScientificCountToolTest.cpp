/*
 * Checks arithmetic on amounts kept as text, either plain or as a mantissa and a power of ten such
 * as "1.250E+6". ScientificCountDec splits such text; the other tests add, subtract, multiply,
 * divide, compare and display it. An empty optional stands for no amount: it is accepted as input,
 * and returned when a subtraction leaves nothing or the divisor is zero.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/state/ScientificCountTool.h"

namespace cacao {
namespace {

using Tool = ScientificCountTool;

TEST(ScientificCountTool, DecomposesEveryForm) {
  // Each call returns the exponent and writes the mantissa here, so a check of f belongs to the
  // call just above it.
  float f = 0;
  EXPECT_EQ(Tool::ScientificCountDec("1.250E+6", f), 6);
  EXPECT_FLOAT_EQ(f, 1.25f);
  // 12.5E+6 is 1.25E+7, the point one place left and the exponent one up; 0.5E+6 goes the other
  // way to 5E+5.
  EXPECT_EQ(Tool::ScientificCountDec("12.500E+6", f), 7);  // not normalised: read and fixed
  EXPECT_FLOAT_EQ(f, 1.25f);
  EXPECT_EQ(Tool::ScientificCountDec("0.500E+6", f), 5);
  EXPECT_FLOAT_EQ(f, 5.0f);
  EXPECT_EQ(Tool::ScientificCountDec("123.5", f), 2);
  EXPECT_FLOAT_EQ(f, 1.235f);
  EXPECT_EQ(Tool::ScientificCountDec("1234", f), 3);
  EXPECT_FLOAT_EQ(f, 1.234f);
  EXPECT_EQ(Tool::ScientificGetIndex("2.5"), 0);
}

TEST(ScientificCountTool, AddSubtractMultiply) {
  EXPECT_EQ(Tool::ScientificCountADD("5", "3"), "8.000E+0");
  EXPECT_EQ(Tool::ScientificCountADD("9", "3"), "1.200E+1");
  EXPECT_EQ(Tool::ScientificCountADD("1.000E+9", "5"), "1.000E+9");  // too small to count
  EXPECT_EQ(Tool::ScientificCountADD(std::nullopt, "5"), "5");
  EXPECT_EQ(Tool::ScientificCountSUB("7", "7"), std::nullopt);
  // 3 - 70 would be negative, and a result of zero or less is no amount.
  EXPECT_EQ(Tool::ScientificCountSUB("3", "70"), std::nullopt);
  EXPECT_EQ(Tool::ScientificCountSUB("7", "0"), "7");
  EXPECT_EQ(Tool::ScientificCountSUB("7", "2"), "5E+0");
  // 1000 - 5 is 995, so the exponent has to drop from 3 to 2.
  EXPECT_EQ(Tool::ScientificCountSUB("1.000E+3", "5"), "9.950E+2");
  EXPECT_EQ(Tool::ScientificCountMUL("0.5", "0.5"), "2.500");
  EXPECT_EQ(Tool::ScientificCountMUL("2.000E+3", "5"), "1.000E+4");
}

TEST(ScientificCountTool, RatiosAndComparison) {
  // This ratio is capped at 10000, though the true one is 10^9. ScientificCountDIV caps at 1
  // instead, so 7 / 5 gives 1.
  EXPECT_FLOAT_EQ(Tool::ScientificDIV("1.000E+9", "1"), 10000.0f);
  EXPECT_FLOAT_EQ(Tool::ScientificDIV("3", "6"), 0.5f);
  EXPECT_FLOAT_EQ(Tool::ScientificDIV("5", "1.000E+3"), 0.005f);
  EXPECT_FLOAT_EQ(Tool::ScientificDIV("", "6"), 0.0f);
  EXPECT_FLOAT_EQ(Tool::ScientificCountDIV("5", "1.000E+3"), 0.005f);
  EXPECT_FLOAT_EQ(Tool::ScientificCountDIV("7", "5"), 1.0f);
  EXPECT_FLOAT_EQ(Tool::ScientificCountDIV("5", "1.000E+9"), 0.0f);
  EXPECT_EQ(Tool::ScientificDIV(std::optional<std::string>("8"), 2.0f), "4.000E+0");
  EXPECT_EQ(Tool::ScientificDIV(std::optional<std::string>("8"), 0.0f), std::nullopt);
  EXPECT_TRUE(Tool::ScientificEqual("5", "5"));
  EXPECT_FALSE(Tool::ScientificEqual("4", "5"));
}

TEST(ScientificCountTool, DisplayTextWithUnits) {
  Resources::SetRoot(Resources::DefaultRoot());
  EXPECT_EQ(Tool::ScientificCountToString(std::nullopt), "");
  EXPECT_EQ(Tool::ScientificCountToString("999"), "999");
  EXPECT_EQ(Tool::ScientificCountToString("1234"), "1.234K");
  EXPECT_EQ(Tool::ScientificCountToString("1.250E+6"), "1.250M");
  // Units go by thousands, so 2.5E+7 is 25 million. Amounts with a unit show three decimals here;
  // 15 is below a thousand and has neither.
  EXPECT_EQ(Tool::ScientificCountToString("2.500E+7"), "25.000M");
  EXPECT_EQ(Tool::ScientificCountToString("1.500E+1"), "15");
  EXPECT_EQ(Tool::ScientificCountToString("123.000E+3"), "123.000K");
}

}  // namespace
}  // namespace cacao
