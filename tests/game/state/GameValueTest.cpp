/*
 * Checks how saved levels are turned into the values the game plays with, by way of one sheet per
 * value. A full LoadValue reads the sheets, corrects the saved levels and sets the ratios;
 * LoadValue with a name refreshes one sheet and runs the reactions registered for it. The results
 * are static members that outlive a test, so each test loads or sets what it is about to read.
 */
#include <gtest/gtest.h>

#include "ResourceRoot.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// Sheets whose level a first load raises from 0 to 1. The second and third goods capacity are left
// out because level 0 is valid for them and means an unbuilt line.
const char* const kStartAtOne[] = {"TreeRecovery",       "NumberOfWorkers", "EfficiencyOfWorkers", "NumberOfFroklifts",
                                   "CapacityOfForklift", "GoodsCapacity1",  "NumberOfTrucks",      "CapacityOfTrucks",
                                   "ChocolateUnitPrice", "WorkerSpeed",     "ForkliftSpeed",       "TruckSpeed"};

class GameValueTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(Resources::DefaultRoot()); }
  test::TestGame game;
};

TEST_F(GameValueTest, AFreshGameStartsAtLevelOneWithOneLine) {
  // Loading also writes: the levels checked next were never set by this test.
  GameValue::LoadValue();
  for (const char* sheet : kStartAtOne) EXPECT_EQ(GameData::GetLevelValue(sheet), 1) << sheet;
  EXPECT_EQ(GameData::GetLevelValue("GoodsCapacity2"), 0);
  EXPECT_EQ(GameData::GetLevelValue("GoodsCapacity3"), 0);
  EXPECT_EQ(GameValue::GoodsCapacity2, 0.0f);
  EXPECT_EQ(GameValue::LineCount, 1);
  EXPECT_EQ(GameValue::NumberOfWorkers, 2);
  EXPECT_EQ(GameValue::CapacityOfForklift, 24.0f);
  EXPECT_EQ(GameValue::ChocolateUnitPrice, 5.0f);
  EXPECT_EQ(GameValue::EarningsRatio, 1.0f);
  EXPECT_EQ(GameValue::TruckSpeeRatio, 1.0f);
}

// A saved level its sheet has no row for (a damaged or edited save) is moved to the nearest
// row, said, and saved so, instead of leaving the area with no workers or trucks.
TEST_F(GameValueTest, ASavedLevelOutsideItsSheetIsClampedLoggedAndSaved) {
  GameData::SetLevelValue("NumberOfWorkers", 9999);
  GameData::SetLevelValue("NumberOfTrucks", -1);
  // Unlike the truck level, which is raised from -1 to 1, this one stops at 0, so a damaged save
  // does not hand out a second line.
  GameData::SetLevelValue("GoodsCapacity2", -7);
  LogCapture log;
  GameValue::LoadValue();
  EXPECT_EQ(GameData::GetLevelValue("NumberOfWorkers"), 8);  // the sheet's last row
  EXPECT_EQ(GameValue::NumberOfWorkers, 9);
  EXPECT_EQ(GameData::GetLevelValue("NumberOfTrucks"), 1);
  EXPECT_EQ(GameValue::NumberOfTrucks, 1);
  EXPECT_EQ(GameData::GetLevelValue("GoodsCapacity2"), 0) << "the second line stays unbuilt";
  EXPECT_EQ(game.engine().store().GetInt("NumberOfWorkers_Level"), 8);
  EXPECT_EQ(log.Count("saved level 9999"), 1);
  EXPECT_EQ(log.Count("saved level -1"), 1);
  EXPECT_FALSE(game.engine().store().HasUnsavedChanges()) << "written back";
}

TEST_F(GameValueTest, BoostsAndStoredDoubleEarningsSetTheFirstRatios) {
  GameData::SetDoubleEarningsTime(30.0f);
  // The getter returns a reference, so the boost time is set by assigning through it. Both times
  // must be in place before the load, which derives the ratios from them.
  GameData::DoubleForkliftTime() = 5.0f;
  GameValue::LoadValue();
  EXPECT_EQ(GameValue::EarningsRatio, 2.0f);
  EXPECT_EQ(GameValue::ForkliftSpeedRatio, 2.0f);
  EXPECT_EQ(GameValue::WorkSpeeRatio, 1.0f);
}

TEST_F(GameValueTest, OneSheetRefreshRunsItsReactionsOnly) {
  GameValue::LoadValue();
  int trucksAdded = 0, farmersAdded = 0;
  const int trucks = GameValue::AddReaction("NumberOfTrucks", [&] { ++trucksAdded; });
  const int farmers = GameValue::AddReaction("NumberOfWorkers", [&] { ++farmersAdded; });
  // A full load would put this back to 1, as no double earnings time is stored. Finding 2
  // afterwards shows that a single refresh leaves running boosts alone.
  GameValue::EarningsRatio = 2.0f;  // as the timers left it
  GameData::SetLevelValue("NumberOfTrucks", 3);
  GameValue::LoadValue("NumberOfTrucks");
  EXPECT_EQ(GameValue::NumberOfTrucks, 3);
  EXPECT_EQ(trucksAdded, 1);
  EXPECT_EQ(farmersAdded, 0);
  EXPECT_EQ(GameValue::EarningsRatio, 2.0f);

  GameValue::RemoveReaction(trucks);
  GameValue::LoadValue("NumberOfTrucks");
  EXPECT_EQ(trucksAdded, 1);
  // Both reactions capture local counters by reference, so neither may stay registered after the
  // test.
  GameValue::RemoveReaction(farmers);
}

TEST_F(GameValueTest, AnUnknownSheetOnlyRecountsTheLines) {
  GameValue::LoadValue();
  GameValue::GoodsCapacity2 = 0.0f;
  GameValue::GoodsCapacity3 = 500.0f;  // line 3 without line 2 still counts three lines
  const float price = GameValue::ChocolateUnitPrice;
  GameValue::LoadValue("NoSuchSheet");
  EXPECT_EQ(GameValue::LineCount, 3);
  EXPECT_EQ(GameValue::ChocolateUnitPrice, price);
}

TEST_F(GameValueTest, CountsAreCutAndALevelBeyondTheLastRowPlaysAsTheLastRow) {
  // From here on only the tables written below are found under Doc.
  test::ScopedTables tables;
  tables.Write("NumberOfWorkers", R"([{"Level": 1, "Value": 3.9}])");
  tables.Write("TruckSpeed", R"([{"Level": 1, "Value": 0.25}])");
  GameData::SetLevelValue("NumberOfWorkers", 1);
  GameValue::LoadValue("NumberOfWorkers");
  EXPECT_EQ(GameValue::NumberOfWorkers, 3);

  // Level 1 is loaded first as the normal case. Level 2 then has no row in the one-row sheet, so
  // it falls back to 0.25.
  GameData::SetLevelValue("TruckSpeed", 1);
  GameValue::LoadValue("TruckSpeed");
  GameData::SetLevelValue("TruckSpeed", 2);
  LogCapture log;
  GameValue::LoadValue("TruckSpeed");
  EXPECT_EQ(GameValue::TruckSpeed, 0.25f);
  // A save from elsewhere: played at the last row, written back once, said in the log.
  EXPECT_TRUE(log.Contains("saved level 2 of TruckSpeed is outside its rows 1..1: playing it at 1"));
  EXPECT_EQ(GameData::GetLevelValue("TruckSpeed"), 1);
}

}  // namespace
}  // namespace cacao
