/*
 * Checks the player's saved state by writing through static setters, then reading back through the
 * getters, the store behind them or a restarted game. Tests that need a damaged save write to the
 * store directly, past the setters, and expect the next getter call to repair it. Side effects are
 * watched as well: messages through a counting listener, log lines through a capture, tips through
 * a hook. Listener and hook are registered globally, so each is taken down before its test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameReport.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/TipHook.h"
#include "game/state/DataManager.h"
#include "game/state/GameData.h"
#include "game/state/HomeData.h"
#include "game/state/StateReport.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// Counts "ADDDiam" while it lives.
struct AddDiamCounter {
  int count = 0;
  void On(const MessageData*) { ++count; }
  AddDiamCounter() {
    MessageCenter::Instance().Register(MessageName::ADD_Diam, MessageHandler::Of(this, &AddDiamCounter::On));
  }
  // Removal builds an equal handler from the same object and method. Without it the center would
  // keep a pointer to a counter whose scope has ended.
  ~AddDiamCounter() {
    MessageCenter::Instance().Remove(MessageName::ADD_Diam, MessageHandler::Of(this, &AddDiamCounter::On));
  }
};

class GameDataTest : public ::testing::Test {
 protected:
  // The game member is constructed before SetUp runs. The resource root is shared by the whole
  // process, so it is set here for each test.
  void SetUp() override { Resources::SetRoot(Resources::DefaultRoot()); }
  test::TestGame game;
};

TEST_F(GameDataTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(GameData::GameCoin(), 300.0f);
  EXPECT_EQ(GameData::GameDiam(), 0);
  EXPECT_TRUE(GameData::GameGuide());
  EXPECT_EQ(GameData::GetHeapCapacity(2), 0.0f);
  EXPECT_EQ(GameData::GetLevelValue("TruckSpeed"), 0);
  EXPECT_EQ(GameData::GetFreeUpGrade("Office"), "");
  EXPECT_EQ(HomeData::SignDay(), 1000);
  EXPECT_EQ(HomeData::SignNum(), 0);
  EXPECT_EQ(HomeData::SignGrounp(), 1);
}

TEST_F(GameDataTest, EverySetIsSavedAtOnceUnderItsKey) {
  GameData::SetGameCoin(1234.5f);
  GameData::SetHeapCapacity(3, 37.9f);
  GameData::SetLevelValue("Production", 2);
  GameData::SetFreeUpGrade("Office", "TruckSpeed");
  // Checked before the restart, so that a save made on shutdown cannot hide a setter that left its
  // change unsaved.
  EXPECT_FALSE(game.engine().store().HasUnsavedChanges());
  game.Restart();
  EXPECT_EQ(GameData::GameCoin(), 1234.5f);
  // Reading the raw keys pins the save format: the heap index is appended, a level takes the
  // suffix "_Level", and an area follows the prefix "FreeUpGrade".
  EXPECT_EQ(game.engine().store().GetFloat("HeapCapacity3"), 37.9f);
  EXPECT_EQ(game.engine().store().GetInt("Production_Level"), 2);
  EXPECT_EQ(game.engine().store().GetString("FreeUpGradeOffice"), "TruckSpeed");
}

TEST_F(GameDataTest, CoinSetsAnnounceOnceEachAndStaySingleFloats) {
  AddDiamCounter counter;
  // 16777216 is 2^24, where neighbouring floats lie 2 apart. Adding 1 rounds back to the same
  // value, yet the second set still announces, so the count is 2.
  GameData::SetGameCoin(16777216.0f);
  GameData::SetGameCoin(GameData::GameCoin() + 1.0f);
  EXPECT_EQ(GameData::GameCoin(), 16777216.0f);
  EXPECT_EQ(counter.count, 2);
}

TEST_F(GameDataTest, UnusableSavedAmountsReadAsTheirDefault) {
  auto& store = game.engine().store();
  const float broken[] = {std::numeric_limits<float>::quiet_NaN(), -5.0f};
  for (float value : broken) {
    LogCapture log;
    // Goes straight to the store, so the getter is what has to deal with the value.
    store.SetFloat("GameCoin", value);
    store.SetFloat("HeapCapacity1", value);
    EXPECT_EQ(GameData::GameCoin(), 300.0f) << value;
    EXPECT_EQ(GameData::GetHeapCapacity(1), 0.0f) << value;
    EXPECT_TRUE(log.Contains("GameCoin")) << value;
    EXPECT_EQ(store.GetFloat("GameCoin"), 300.0f) << "the save is mended";
    log.Clear();
    // The first read wrote 300 back, so this one finds a good value and logs nothing.
    GameData::GameCoin();
    EXPECT_FALSE(log.Contains("GameCoin")) << "told once";
  }
}

// Wealth past what a float holds stays at the largest float: a sale never makes the coins
// infinite, and coins that read as infinite are the player's wealth kept at the top, never
// "mended" back to the 300 of a new game.
TEST_F(GameDataTest, CoinsSaturateAtTheLargestFloat) {
  constexpr float kTop = std::numeric_limits<float>::max();
  auto& store = game.engine().store();
  LogCapture log;
  GameData::SetGameCoin(3.0e38f);
  // 3.0e38 + 3.4e38 is above the float limit of about 3.4028e38, so the setter is already handed
  // infinity.
  GameData::SetGameCoin(GameData::GameCoin() + 3.4e38f);
  EXPECT_EQ(GameData::GameCoin(), kTop);
  EXPECT_EQ(store.GetFloat("GameCoin"), kTop);
  EXPECT_EQ(log.Count("largest amount"), 1);
  GameData::SetGameCoin(GameData::GameCoin() + 3.4e38f);
  EXPECT_EQ(log.Count("largest amount"), 1) << "said once";

  store.SetFloat("GameCoin", std::numeric_limits<float>::infinity());
  EXPECT_EQ(GameData::GameCoin(), kTop);
  EXPECT_EQ(store.GetFloat("GameCoin"), kTop) << "kept at the top in the save too";
  EXPECT_TRUE(log.Contains("GameCoin"));
}

TEST_F(GameDataTest, DoubleEarningsTimeIsCappedAboveOnly) {
  GameData::SetDoubleEarningsTime(99999.0f);
  EXPECT_EQ(GameData::DoubleEarningsTime(), 7200.0f);  // DoubleOutputMaxTime of the shipped table
  GameData::SetDoubleEarningsTime(-3.0f);
  EXPECT_EQ(game.engine().store().GetFloat("DoubleEarningsTime"), -3.0f);  // the set caps above only
  // A negative clock is a damaged save: it reads as none left, mended in the save.
  EXPECT_EQ(GameData::DoubleEarningsTime(), 0.0f);
  EXPECT_EQ(game.engine().store().GetFloat("DoubleEarningsTime"), 0.0f);
}

TEST_F(GameDataTest, GuideFlagAndSignInCounters) {
  GameData::SetGameGuide(false);
  // The flag is stored inverted and as a float: 1 means the guide is off.
  EXPECT_EQ(game.engine().store().GetFloat("GameGuide"), 1.0f);
  EXPECT_FALSE(GameData::GameGuide());
  HomeData::SetSignNum(6);
  EXPECT_EQ(HomeData::SignNum(), 6);
  EXPECT_EQ(HomeData::SignGrounp(), 1);
  // Six stays as it is; seven wraps the count to 0 and moves the group from 1 to 2.
  HomeData::SetSignNum(7);
  EXPECT_EQ(HomeData::SignNum(), 0);
  EXPECT_EQ(HomeData::SignGrounp(), 2);
}

TEST_F(GameDataTest, DiamondsCannotGoBelowZero) {
  std::vector<std::string> tips;
  TipHook::Set([&](std::string_view text) { tips.emplace_back(text); });
  AddDiamCounter counter;
  GameData::SetGameDiam(3);
  // 3 - 5 would be -2, so the call is refused with a tip and no message. The zero count below also
  // shows that SetGameDiam announces nothing. Spending exactly 3 is allowed.
  EXPECT_FALSE(DataManager::Instance().ADDDiam(-5));
  EXPECT_EQ(tips, (std::vector<std::string>{"tip_not_enough_diamonds"}));
  EXPECT_EQ(GameData::GameDiam(), 3);
  EXPECT_EQ(counter.count, 0);
  EXPECT_TRUE(DataManager::Instance().ADDDiam(-3));
  EXPECT_EQ(GameData::GameDiam(), 0);
  EXPECT_EQ(counter.count, 1);
  // The hook holds a reference to the local tips, so it must go before they do.
  TipHook::Clear();
}

TEST_F(GameDataTest, HeadlessReportShowsCoinsAndLevels) {
  GameData::SetGameCoin(1234567.0f);
  GameData::SetLevelValue("Office", 2);
  GameData::SetLevelValue("ChocolateUnitPrice", 7);
  StateReport::Register();
  const auto brief = GameReport::Collect(true);
  ASSERT_EQ(brief.size(), 1u);
  EXPECT_EQ(brief[0], (std::pair<std::string, std::string>{"coins", "1.23M"}));
  bool sawOffice = false;
  for (const auto& [name, value] : GameReport::Collect(false)) {
    if (name == "Office") {
      sawOffice = true;
      // rfind with position 0 tests for a prefix; the rest of the value is left open.
      EXPECT_EQ(value.rfind("stage 2, ChocolateUnitPrice 7", 0), 0u) << value;
    }
  }
  EXPECT_TRUE(sawOffice);
  StateReport::Unregister();
  EXPECT_TRUE(GameReport::Collect(false).empty());
}

}  // namespace
}  // namespace cacao
