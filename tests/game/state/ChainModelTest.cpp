// The chain model against hand-worked cases: each link's pace, the offline pay's combination,
// the slowest link and what one more level of a sheet does to the inputs.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/state/ChainModel.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// Corrections 1 and the loop times of the offline pay's worked example.
constexpr ChainConstants kExample{1, 1, 1, 20, 10, 10};

// Farmers 2, capacity 10, efficiency 1 and recovery 5 (pick 10), worker bonus 100; one
// forklift; one truck of 5; price 2; three lines (the line carries 2 / 0.62 s × 10 / 24).
ChainInputs Example() {
  ChainInputs in{};
  in.TreeRecovery = 5;
  in.EfficiencyOfWorkers = 1;
  in.CapacityOfForklift = 10;
  in.WorkerSpeed = 100;
  in.ForkliftSpeed = 0;
  in.CapacityOfTrucks = 5;
  in.TruckSpeed = 0;
  in.ChocolateUnitPrice = 2;
  in.NumberOfWorkers = 2;
  in.NumberOfFroklifts = 1;
  in.NumberOfTrucks = 1;
  in.LineCount = 3;
  return in;
}

TEST(ChainModel, TheOfflineWorkedExample) {
  const ChainThroughput t = ChainModel::Compute(Example(), kExample);
  EXPECT_FLOAT_EQ(t.farmers, 1.0f);    // 20 / (10 + 20 / 2)
  EXPECT_FLOAT_EQ(t.forklifts, 1.0f);  // 10 / 10
  EXPECT_FLOAT_EQ(t.trucks, 0.5f);     // 5 / 10
  EXPECT_EQ(t.offlineRate, 0.5f);
  // Corrections of 1 discount nothing; in play the bonus of 100 speeds the farmers 101-fold
  // (they move at bonus + 1 times their base speed), where the pay reads it as 100 %.
  EXPECT_FLOAT_EQ(t.farmersPace, 20.0f / (10.0f + 20.0f / 101.0f));
  EXPECT_EQ(t.forkliftsPace, t.forklifts);
  EXPECT_EQ(t.trucksPace, t.trucks);
  EXPECT_EQ(t.offlineRate * 1000.0f * Example().ChocolateUnitPrice, 1000.0f);  // 1000 s at price 2
  EXPECT_EQ(t.rate, 0.5f);
  EXPECT_EQ(t.slowest, ChainLink::Trucks);
  EXPECT_FLOAT_EQ(t.incomePerSecond, 1.0f);
}

TEST(ChainModel, SpeedSheetsPaceThePlayAsTheVehiclesMove) {
  // The sheets hold bonuses such as 0.025 a level: a truck at 0.5 drives 1.5 times as fast,
  // so its loop of 10 s takes 10 / 1.5 in play, while the pay's formula reads 0.5 %.
  ChainInputs in = Example();
  in.TruckSpeed = 0.5f;
  const ChainThroughput t = ChainModel::Compute(in, kExample);
  EXPECT_FLOAT_EQ(t.trucksPace, 5.0f / (10.0f / 1.5f));
  EXPECT_FLOAT_EQ(t.trucks, 5.0f / (10.0f / 1.005f));
}

TEST(ChainModel, ThePickIsTheLongerOfRecoveryAndPicking) {
  ChainInputs in = Example();
  in.TreeRecovery = 12;  // longer than picking 10 / 1
  EXPECT_FLOAT_EQ(ChainModel::Compute(in, kExample).farmers, 20.0f / 22.0f);
  in.TreeRecovery = 10;  // a tie picks the quotient: the same number
  EXPECT_FLOAT_EQ(ChainModel::Compute(in, kExample).farmers, 1.0f);
}

TEST(ChainModel, TheFactoryLineRunsAtItsFixedPace) {
  // The carrier leaves after 31 fixed steps (0.62 s) with two chocolates; packs leave after
  // 31, 16 or 11 steps for one, two or three lines; a pack is 1/24 of an unloading.
  ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  struct Case {
    int lines;
    float goods;
  };
  const Case cases[] = {
      {1, 24.0f / 24.0f / 0.62f}, {2, 24.0f / 24.0f / 0.32f}, {3, 2.0f / 0.62f}, {0, 1.0f / 0.62f}, {4, 2.0f / 0.62f}};
  for (const Case& c : cases) EXPECT_NEAR(ChainModel::FactoryLineRate(24.0f, c.lines), c.goods, 1e-5f) << c.lines;
  EXPECT_NEAR(ChainModel::FactoryLineRate(10.0f, 1), 10.0f / 24.0f / 0.62f, 1e-6f);
}

TEST(ChainModel, TheSlowestLinkSetsTheRateAndTiesFollowThePaysOrder) {
  struct Case {
    const char* what;
    void (*change)(ChainInputs&);
    ChainLink slowest;
    float rate;
  };
  const Case cases[] = {
      {"more trucks: the farmers and forklifts tie, the farmers stay", [](ChainInputs& in) { in.NumberOfTrucks = 4; },
       ChainLink::Farmers, 1.0f},
      {"one farmer",
       [](ChainInputs& in) {
         in.NumberOfWorkers = 1;
         in.NumberOfTrucks = 4;
       },
       ChainLink::Farmers, 0.5f},
      {"the forklifts strictly slower",
       [](ChainInputs& in) {
         in.ForkliftSpeed = -0.5f;
         in.NumberOfTrucks = 4;
       },
       ChainLink::Forklifts, 0.5f},
      {"trucks tie with the farmers: the trucks", [](ChainInputs& in) { in.NumberOfTrucks = 2; }, ChainLink::Trucks,
       1.0f},
      {"plenty of everything but one line",
       [](ChainInputs& in) {
         in.NumberOfWorkers = in.NumberOfFroklifts = in.NumberOfTrucks = 10;
         in.LineCount = 1;
       },
       ChainLink::FactoryLine, 10.0f / 24.0f / 0.62f},
  };
  for (const Case& c : cases) {
    ChainInputs in = Example();
    in.WorkerSpeed = 1.0f;  // the farmers' doubled pace in play, as the example's 100 % is in the pay
    c.change(in);
    const ChainThroughput t = ChainModel::Compute(in, kExample);
    EXPECT_EQ(t.slowest, c.slowest) << c.what;
    EXPECT_NEAR(t.rate, c.rate, 1e-5f) << c.what;
    EXPECT_FLOAT_EQ(t.incomePerSecond, t.rate * in.ChocolateUnitPrice) << c.what;
  }
}

TEST(ChainModel, PlayRunsWithoutTheOfflineDiscountSoABusyChainWaitsForItsLine) {
  // The shipped corrections (0.44) and loops (12, 20, 30 s): six farmers, three forklifts,
  // three trucks on one line. The offline pay counts 26.4 / 42, 13.2 / 20 and 26.4 / 30 goods
  // a second; in play the links carry 60 / 42, 30 / 20 and 60 / 30, more than the line's
  // 10 / 24 / 0.62, so the line holds the chain up.
  constexpr ChainConstants shipped{0.44f, 0.44f, 0.44f, 12, 20, 30};
  ChainInputs in = Example();
  in.TreeRecovery = 30;
  in.WorkerSpeed = 0;
  in.CapacityOfTrucks = 20;
  in.NumberOfWorkers = 6;
  in.NumberOfFroklifts = 3;
  in.NumberOfTrucks = 3;
  in.LineCount = 1;
  in.ChocolateUnitPrice = 5;
  const ChainThroughput t = ChainModel::Compute(in, shipped);
  EXPECT_FLOAT_EQ(t.farmers, 26.4f / 42.0f);
  EXPECT_FLOAT_EQ(t.forklifts, 13.2f / 20.0f);
  EXPECT_FLOAT_EQ(t.trucks, 26.4f / 30.0f);
  EXPECT_EQ(t.offlineRate, t.farmers);
  EXPECT_FLOAT_EQ(t.farmersPace, 60.0f / 42.0f);
  EXPECT_FLOAT_EQ(t.forkliftsPace, 30.0f / 20.0f);
  EXPECT_FLOAT_EQ(t.trucksPace, 60.0f / 30.0f);
  EXPECT_EQ(t.slowest, ChainLink::FactoryLine);
  EXPECT_NEAR(t.rate, 10.0f / 24.0f / 0.62f, 1e-6f);
  // Even three lines cannot keep up with six farmers; three farmers they can.
  in.LineCount = 2;
  EXPECT_EQ(ChainModel::Compute(in, shipped).slowest, ChainLink::FactoryLine);  // 10 / 24 / 0.32 = 1.30
  in.LineCount = 3;
  EXPECT_EQ(ChainModel::Compute(in, shipped).slowest, ChainLink::FactoryLine);  // 10 / 24 × 2 / 0.62 = 1.34
  in.NumberOfWorkers = 3;
  EXPECT_EQ(ChainModel::Compute(in, shipped).slowest, ChainLink::Farmers);  // 30 / 42
}

TEST(ChainModel, ABrokenInputCarriesNothingInsteadOfANumberThatIsNone) {
  ChainInputs in = Example();
  in.EfficiencyOfWorkers = 0;  // picking would never end
  in.CapacityOfForklift = 0;
  const ChainThroughput t = ChainModel::Compute(in, kExample);
  EXPECT_EQ(t.farmers, 0.0f);
  EXPECT_EQ(t.rate, 0.0f);
  EXPECT_EQ(t.incomePerSecond, 0.0f);
}

class ChainModelInTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(Resources::DefaultRoot());
    GameValue::LoadValue();
  }
  test::TestGame game;
};

TEST_F(ChainModelInTheGame, AFreshGameIsPacedByItsFarmers) {
  // Two farmers of 24 picking 24 / 0.5 s (longer than the 9 s recovery) on a 10 s loop; one
  // forklift of 24 on a 19 s loop; one truck of 32 on a 30 s loop, carrying only the 28 the
  // first heap holds; one line; price 5; the offline pay corrects the farmers and trucks by
  // 1.08, the forklift by 1, and counts full loads.
  const ChainThroughput t = ChainModel::Compute(ChainInputs::FromGameValue());
  EXPECT_FLOAT_EQ(t.farmers, 2.0f * 24.0f * 1.08f / (24.0f / 0.5f + 10.0f));
  EXPECT_FLOAT_EQ(t.forklifts, 24.0f / 19.0f);
  EXPECT_FLOAT_EQ(t.trucks, 32.0f * 1.08f / 30.0f);
  EXPECT_FLOAT_EQ(t.trucksPace, 28.0f / 30.0f);
  EXPECT_FLOAT_EQ(t.farmersPace, 48.0f / (24.0f / 0.5f + 10.0f));
  EXPECT_EQ(t.slowest, ChainLink::Farmers);
  EXPECT_FLOAT_EQ(t.incomePerSecond, 5.0f * 48.0f / (24.0f / 0.5f + 10.0f));
}

TEST_F(ChainModelInTheGame, ALevelReplacesItsSheetsValueOnly) {
  const ChainInputs now = ChainInputs::FromGameValue();
  struct Case {
    const char* sheet;
    int level;
    float ChainInputs::*floatField;
    std::int32_t ChainInputs::*countField;
    float expected;
  };
  const Case cases[] = {
      {"NumberOfWorkers", 2, nullptr, &ChainInputs::NumberOfWorkers, 3},
      {"NumberOfTrucks", 3, nullptr, &ChainInputs::NumberOfTrucks, 3},
      {"CapacityOfForklift", 2, &ChainInputs::CapacityOfForklift, nullptr, 32.9f},
      {"ChocolateUnitPrice", 2, &ChainInputs::ChocolateUnitPrice, nullptr, 6.6f},
      // Far beyond a 32-bit count: read as the price it is, never cut to a count.
      {"ChocolateUnitPrice", 145, &ChainInputs::ChocolateUnitPrice, nullptr, 1.27e10f},
      {"TreeRecovery", 2, &ChainInputs::TreeRecovery, nullptr, 8.66f},
      {"GoodsCapacity2", 1, nullptr, &ChainInputs::LineCount, 2},
      {"GoodsCapacity3", 1, nullptr, &ChainInputs::LineCount, 3},
  };
  for (const Case& c : cases) {
    const ChainInputs next = now.WithLevel(c.sheet, c.level);
    if (c.floatField) {
      EXPECT_FLOAT_EQ(next.*c.floatField, c.expected) << c.sheet;
    } else {
      EXPECT_EQ(next.*c.countField, static_cast<std::int32_t>(c.expected)) << c.sheet;
    }
  }
  // A heap's capacity caps the loads from its line's bay.
  EXPECT_FLOAT_EQ(now.WithLevel("GoodsCapacity1", 2).HeapCapacity[0], 60.0f);
  EXPECT_FLOAT_EQ(now.WithLevel("GoodsCapacity2", 1).HeapCapacity[1], 150.0f);
  // A name that is no sheet and a level past the sheet's rows leave every input as it is.
  for (const auto& [sheet, level] : {std::pair{"NoSuchSheet", 2}, std::pair{"NumberOfWorkers", 999}}) {
    const ChainThroughput same = ChainModel::Compute(now.WithLevel(sheet, level));
    EXPECT_EQ(same.rate, ChainModel::Compute(now).rate) << sheet;
    EXPECT_EQ(now.WithLevel(sheet, level).NumberOfWorkers, now.NumberOfWorkers) << sheet;
  }
}

TEST_F(ChainModelInTheGame, OnlyALevelOfTheSlowestLinkRaisesTheIncome) {
  const ChainInputs now = ChainInputs::FromGameValue();
  const float income = ChainModel::Compute(now).incomePerSecond;
  // The farmers pace a fresh game: a third farmer helps, a second truck does not.
  EXPECT_GT(ChainModel::Compute(now.WithLevel("NumberOfWorkers", 2)).incomePerSecond, income);
  EXPECT_EQ(ChainModel::Compute(now.WithLevel("NumberOfTrucks", 2)).incomePerSecond, income);
  // Once the farmers pick faster, the trucks' loads are what the small first heap holds: a
  // bigger heap raises the income, as the tutorial's three buys each do.
  const ChainInputs faster = now.WithLevel("EfficiencyOfWorkers", 2);
  const float fasterIncome = ChainModel::Compute(faster).incomePerSecond;
  EXPECT_GT(fasterIncome, income);
  EXPECT_EQ(ChainModel::Compute(faster).slowest, ChainLink::Trucks);
  EXPECT_GT(ChainModel::Compute(faster.WithLevel("GoodsCapacity1", 2)).incomePerSecond, fasterIncome);
  // The price raises the income whatever paces the chain.
  EXPECT_GT(ChainModel::Compute(now.WithLevel("ChocolateUnitPrice", 2)).incomePerSecond, income);
}

TEST_F(ChainModelInTheGame, ABusyChainOnOneLineGainsFromTheSecondLineOnly) {
  // Six farmers, three forklifts and seven big trucks outrun the one line's 20 goods a 14.9 s.
  GameData::SetLevelValue("NumberOfWorkers", 5);
  GameData::SetLevelValue("NumberOfFroklifts", 3);
  GameData::SetLevelValue("NumberOfTrucks", 7);
  GameData::SetLevelValue("CapacityOfTrucks", 60);
  GameValue::LoadValue();
  const ChainInputs now = ChainInputs::FromGameValue();
  const ChainThroughput before = ChainModel::Compute(now);
  ASSERT_EQ(before.slowest, ChainLink::FactoryLine);
  EXPECT_GT(ChainModel::Compute(now.WithLevel("GoodsCapacity2", 1)).incomePerSecond, before.incomePerSecond);
  EXPECT_EQ(ChainModel::Compute(now.WithLevel("NumberOfWorkers", 6)).incomePerSecond, before.incomePerSecond);
  EXPECT_EQ(ChainModel::Compute(now.WithLevel("NumberOfTrucks", 8)).incomePerSecond, before.incomePerSecond);
}

}  // namespace
}  // namespace cacao
