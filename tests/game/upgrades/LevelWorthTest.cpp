// What a level is worth, as the row's small line says it: when it is affordable at the
// income of now, and how soon it pays back by the chain model, in short times.
#include <gtest/gtest.h>

#include "UpgradesScene.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/state/ChainModel.h"
#include "game/state/GameValue.h"
#include "game/state/ValueModel.h"
#include "game/upgrades/LevelWorth.h"
#include "game/upgrades/ShortTime.h"

namespace cacao::test {
namespace {

TEST(LevelWorth, ShortTimesKeepTheTwoLargestUnitsCutTowardZero) {
  UpgradesScene scene;
  const std::pair<double, const char*> english[] = {{0.0, "< 1 s"},      {0.4, "< 1 s"},    {1.0, "1s"},
                                                    {59.9, "59s"},       {200.0, "3m 20s"}, {7500.0, "2h 5m"},
                                                    {273600.0, "3d 4h"}, {1e12, "999d+"},   {-5.0, "< 1 s"}};
  for (const auto& [seconds, text] : english) EXPECT_EQ(ShortTime::Text(seconds), text) << seconds;
  LocalizationControl::Instance().UseLanguage(LanguageCodes::ChineseSimplified);
  EXPECT_EQ(ShortTime::Text(200.0), "3分20秒");
  LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
}

TEST(LevelWorth, AffordableSaysNowWhenTheBuyButtonWouldShowAndNothingWithoutIncome) {
  UpgradesScene scene;
  struct Case {
    float cost, coins, perSecond;
    const char* text;
  };
  const Case cases[] = {{100.0f, 101.0f, 0.0f, "affordable now"},
                        {100.0f, 100.0f, 0.0f, ""},  // equal is not enough, and nothing is sold yet
                        {100.0f, 40.0f, 2.0f, "affordable in 30s"},
                        {10000.0f, 0.0f, 1.0f, "affordable in 2h 46m"}};
  for (const Case& c : cases) EXPECT_EQ(LevelWorth::Affordable(c.cost, c.coins, c.perSecond), c.text) << c.cost;
}

TEST(LevelWorth, PaybackIsTheCostOverTheIncomeTheLevelAddsOrNamesTheSlowestLink) {
  UpgradesScene scene;
  const ChainThroughput now = ChainModel::Compute(ChainInputs::FromGameValue());
  ASSERT_GT(now.rate, 0.0f);
  // A better price sells the same goods for more: level 1's price to level 2's at the chain's
  // rate, for what level 1 of the shipped table costs.
  const ValueVO* first = ValueModel::Instance().GetValueByLevel("ChocolateUnitPrice", 1);
  const ValueVO* second = ValueModel::Instance().GetValueByLevel("ChocolateUnitPrice", 2);
  ASSERT_TRUE(first && second);
  const double cost = first->Cost;
  const double gain = static_cast<double>(now.rate) * (second->Value - first->Value);
  ASSERT_GT(gain, 0.0);
  EXPECT_EQ(LevelWorth::Payback("ChocolateUnitPrice", 1, first->Cost), "payback " + ShortTime::Text(cost / gain));
  // A bigger warehouse makes nothing faster.
  const char* slowest[] = {"farmers are", "forklifts are", "factory line is", "trucks are"};
  EXPECT_EQ(LevelWorth::Payback("GoodsCapacity1", 1, 57.2f),
            std::string("no effect now: the ") + slowest[static_cast<int>(now.slowest)] + " the slowest link");

  // On the page the line joins both halves and follows the balance.
  GameData::SetGameCoin(first->Cost + 1.0f);
  scene.Open("Office");
  UpgradeItem* price = scene.Row("ChocolateUnitPrice");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->worthText->text, "affordable now · payback " + ShortTime::Text(cost / gain));
  GameData::SetGameCoin(first->Cost / 2.0f);
  EXPECT_EQ(price->worthText->text, "payback " + ShortTime::Text(cost / gain));  // nothing sold yet
}

}  // namespace
}  // namespace cacao::test
