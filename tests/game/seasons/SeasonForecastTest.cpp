// The sale page's forecast: how long a season takes from a fresh start to every area at its
// last stage, for the greedy player on the chain model, with an income multiplier.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "game/seasons/SeasonForecast.h"
#include "game/state/ChainModel.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// The game scene of a fresh save: the chain's paces as a new season starts.
class Forecast : public ::testing::Test {
 protected:
  Forecast() {
    game.SkipTutorial();
    game.LoadScene(1);
    game.Frames(2);
  }
  TestGame game;
};

TEST_F(Forecast, OnTheShippedTablesIsFiniteAndShrinksAsTheMultiplierGrows) {
  const SeasonForecast::Tables tables = SeasonForecast::Tables::FromGame();
  const SeasonForecast::Result plain = SeasonForecast::Season(tables, 1.0);
  ASSERT_TRUE(plain.reached);
  ASSERT_TRUE(std::isfinite(plain.seconds));
  EXPECT_GT(plain.seconds, 600.0);  // a season is no ten-minute affair
  EXPECT_GT(plain.purchases, 100);
  std::printf("a season to the last stage at x1: %.0f s, %d levels\n", plain.seconds, plain.purchases);

  double before = plain.seconds;
  for (double multiplier : {1.02, 1.1, 1.36, 2.0, 5.0}) {
    const SeasonForecast::Result r = SeasonForecast::Season(tables, multiplier);
    ASSERT_TRUE(r.reached) << multiplier;
    EXPECT_LT(r.seconds, before) << multiplier;
    // The multiplier ranks the levels' paybacks alike, so the same levels are bought in the
    // same order and every wait is shorter by the multiplier.
    EXPECT_EQ(r.purchases, plain.purchases) << multiplier;
    EXPECT_NEAR(r.seconds, plain.seconds / multiplier, plain.seconds * 1e-9) << multiplier;
    before = r.seconds;
  }
}

// One price sheet to climb, every other sheet held at its first row: two levels, one stage
// between them, and the time is the two costs over the incomes they are earned at.
TEST_F(Forecast, MatchesAHandComputationOnATinyTable) {
  SeasonForecast::Tables tables = SeasonForecast::Tables::FromGame();
  tables.startingCoins = 40.0f;
  tables.lastStage = 3;
  for (SeasonForecast::Area& area : tables.areas) {
    for (SeasonForecast::Sheet& sheet : area.sheets) {
      ValueVO first = sheet.rows.front();
      first.Stage = 1;
      first.StageMaxLevel = first.Level;
      sheet.rows = {first};
      if (sheet.name != "ChocolateUnitPrice") continue;
      ValueVO row{};
      row.Level = 1, row.Stage = 1, row.StageMaxLevel = 2, row.Cost = 100.0f, row.Value = 1.0f;
      sheet.rows = {row};
      row.Level = 2, row.Cost = 300.0f, row.Value = 2.0f;
      sheet.rows.push_back(row);
      row.Level = 3, row.Stage = 2, row.StageMaxLevel = 3, row.Cost = 0.0f, row.Value = 3.0f;
      sheet.rows.push_back(row);
    }
  }
  // A fresh save's chain: every sheet at its first level; the price sets no link's pace.
  const double rate = ChainModel::Compute(ChainInputs::FromGameValue()).rate;
  ASSERT_GT(rate, 0.0);
  for (double multiplier : {1.0, 1.5}) {
    const SeasonForecast::Result r = SeasonForecast::Season(tables, multiplier);
    ASSERT_TRUE(r.reached);
    EXPECT_EQ(r.purchases, 2);
    // 60 more coins at price 1, then 300 at price 2.
    const double expected = 60.0 / (rate * 1.0 * multiplier) + 300.0 / (rate * 2.0 * multiplier);
    EXPECT_NEAR(r.seconds, expected, expected * 1e-5) << multiplier;
  }
}

TEST_F(Forecast, AChainThatSellsNothingOrNoMultiplierNeverReachesTheLastStage) {
  SeasonForecast::Tables tables = SeasonForecast::Tables::FromGame();
  EXPECT_FALSE(SeasonForecast::Season(tables, 0.0).reached);
  EXPECT_FALSE(SeasonForecast::Season(tables, std::nan("")).reached);
  for (SeasonForecast::Area& area : tables.areas) {
    for (SeasonForecast::Sheet& sheet : area.sheets) {
      if (sheet.name == "NumberOfWorkers") {
        for (ValueVO& row : sheet.rows) row.Value = 0.0f;
      }
    }
  }
  const SeasonForecast::Result r = SeasonForecast::Season(tables, 1.0);
  EXPECT_FALSE(r.reached);
  EXPECT_TRUE(std::isinf(r.seconds));
}

}  // namespace
}  // namespace cacao::test
