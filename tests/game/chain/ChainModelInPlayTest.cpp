// The chain model and the income meter against the running game: the factory line's
// measured output matches the model's fixed pace (the held dock's pace: ChainTest), and the
// toll gate's sales are the income.
#include <gtest/gtest.h>

#include "ChainScene.h"
#include "engine/time/Time.h"
#include "game/production/FactoryScript.h"
#include "game/production/ProductionReport.h"
#include "game/state/ChainModel.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class ChainModelInPlay : public test::ChainScene {};

class FactoryLinePace : public test::ChainScene, public ::testing::WithParamInterface<int> {};

// More cocoa than the line can take (an unloading every 4 s): whatever the line turns out is
// its own pace.
TEST_P(FactoryLinePace, TheLineTurnsOutWhatTheModelSays) {
  const int lines = GetParam();
  test::TestGame game(5);
  if (lines >= 2) GameData::SetLevelValue("GoodsCapacity2", 1);
  if (lines >= 3) GameData::SetLevelValue("GoodsCapacity3", 1);
  StartGame(game);
  ASSERT_EQ(GameValue::LineCount, lines);
  FactoryScript& factory = *FactoryScript::Instance;
  auto unload = [&] {
    for (int i = 0; i < 60; ++i) factory.BornCocoa();
  };
  int landedAtStart = 0;
  constexpr int kWarmUp = 30, kMeasured = 60;
  for (int second = 0; second < kWarmUp + kMeasured; ++second) {
    if (second % 4 == 0) unload();
    if (second == kWarmUp) landedAtStart = ProductionReport::Current().boxesLanded;
    game.Seconds(1.0f);
  }
  const float boxes = static_cast<float>(ProductionReport::Current().boxesLanded - landedAtStart);
  const float measured = boxes * GameValue::CapacityOfForklift / 6.0f / static_cast<float>(kMeasured);
  // Put on the line past the dock: the line's own pace, without the dock's hold.
  const float modelled = ChainModel::FactoryLineRate(GameValue::CapacityOfForklift, GameValue::LineCount, 0.0f);
  // A box more or less at either end of the window.
  EXPECT_NEAR(measured, modelled, modelled * 0.04f + GameValue::CapacityOfForklift / 6.0f / kMeasured)
      << boxes << " boxes in " << kMeasured << " s on " << lines << " lines";
}

INSTANTIATE_TEST_SUITE_P(Lines, FactoryLinePace, ::testing::Values(1, 2, 3));

// Whole chains at work: what the sales earn once the chain is warm is the model's income, as
// far as the walks and drives vary from the loop times measured on the scene.
struct Chain {
  const char* what;
  int workersLevel, efficiencyLevel, forkliftsLevel, forkliftCapacityLevel, trucksLevel, truckCapacityLevel;
  ChainLink slowest;
  float tolerance;
};

class ChainAtWork : public test::ChainScene, public ::testing::WithParamInterface<Chain> {};

TEST_P(ChainAtWork, SellsWhatTheModelSays) {
  const Chain chain = GetParam();
  test::TestGame game(3);
  GameData::SetLevelValue("NumberOfWorkers", chain.workersLevel);
  GameData::SetLevelValue("EfficiencyOfWorkers", chain.efficiencyLevel);
  GameData::SetLevelValue("NumberOfFroklifts", chain.forkliftsLevel);
  GameData::SetLevelValue("CapacityOfForklift", chain.forkliftCapacityLevel);
  GameData::SetLevelValue("NumberOfTrucks", chain.trucksLevel);
  GameData::SetLevelValue("CapacityOfTrucks", chain.truckCapacityLevel);
  StartGame(game);
  const ChainThroughput modelled = ChainModel::Compute(ChainInputs::FromGameValue());
  EXPECT_EQ(modelled.slowest, chain.slowest) << chain.what;
  game.Seconds(120.0f);
  const double coinsBefore = ProductionReport::Current().coinsEarned;
  constexpr float kMeasured = 400.0f;
  game.Seconds(kMeasured);
  const double earned = (ProductionReport::Current().coinsEarned - coinsBefore) / kMeasured;
  EXPECT_NEAR(earned, modelled.incomePerSecond, modelled.incomePerSecond * chain.tolerance) << chain.what;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ChainAtWork,
    // The other links keep well ahead of the one that sets the pace (by half as much again),
    // so what is measured is that link's round, not two links waiting on each other.
    // The farmers' walks to their trees vary most: their case has the widest margin.
    ::testing::Values(
        Chain{"a fresh game's two farmers, with a second truck", 1, 1, 1, 1, 2, 1, ChainLink::Farmers, 0.12f},
        // The first heap holds less than a truck's load: each round carries the heap.
        Chain{"one truck's round", 3, 6, 1, 3, 1, 1, ChainLink::Trucks, 0.08f},
        Chain{"four trucks queue for the one bay", 4, 7, 2, 9, 4, 1, ChainLink::Trucks, 0.1f},
        Chain{"bigger trucks wait for the one forklift", 2, 3, 1, 1, 4, 40, ChainLink::Forklifts, 0.08f}));

TEST_F(ChainModelInPlay, TheTollGatesSalesAreTheIncomeAndANewSceneStartsAgain) {
  test::TestGame game(7);
  StartGame(game);
  const double start = Time::timeAsDouble();
  EXPECT_EQ(IncomeMeter::Instance().CoinsPerSecond(), 0.0f);
  for (int frame = 0; frame < 60 * 150 && ProductionReport::Current().sales < 1; ++frame) game.Frames(1);
  ASSERT_GE(ProductionReport::Current().sales, 1);
  game.Seconds(1.0f);
  const double played = Time::timeAsDouble() - start;
  ASSERT_LT(played, 120.0);
  EXPECT_NEAR(IncomeMeter::Instance().CoinsPerSecond(), ProductionReport::Current().coinsEarned / played,
              ProductionReport::Current().coinsEarned / played * 0.02);
  ASSERT_TRUE(game.LoadScene(kGameScene));
  game.Frames(1);
  EXPECT_EQ(IncomeMeter::Instance().CoinsPerSecond(), 0.0f);
}

}  // namespace
}  // namespace cacao
