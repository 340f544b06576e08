#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "game/pages/GlobalGameTip.h"
#include "game/state/GameData.h"
#include "support/FailingVfs.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

constexpr int kGameScene = 1;

// The tips up on the interface, as the player reads them.
std::vector<std::string> TipsShown(test::TestGame& game) {
  std::vector<GlobalGameTip*> tips;
  game.world().FindObjectsOfType(tips);
  std::vector<std::string> texts;
  for (GlobalGameTip* tip : tips) texts.push_back(tip->txtInfo ? tip->txtInfo->text : "");
  return texts;
}

// A full disk: the player is told once when saving starts to fail, not at every coin, and
// once when it works again; the coins are never lost in between.
TEST(SaveTips, OnceWhenSavingStopsAndOnceWhenItWorksAgain) {
  FailingVfs disk;  // the store writes through it from its start
  test::TestGame game;
  ASSERT_TRUE(game.LoadScene(kGameScene));
  game.Frames(2);
  LogCapture log;
  disk.FailWrites(true);
  for (int i = 1; i <= 5; ++i) GameData::SetGameCoin(300.0f + static_cast<float>(i));
  EXPECT_EQ(log.Count("tip: tip_save_failed"), 1);
  EXPECT_EQ(TipsShown(game), std::vector<std::string>{"Cannot save: the disk is full"});
  EXPECT_EQ(game.engine().store().failedSavesInARow(), 5);
  EXPECT_EQ(GameData::GameCoin(), 305.0f);
  game.Seconds(3.0f);  // the tip has gone; the world clock's save fails quietly too
  EXPECT_EQ(log.Count("tip: tip_save_failed"), 1);

  disk.FailWrites(false);
  GameData::SetGameCoin(400.0f);
  GameData::SetGameCoin(401.0f);
  EXPECT_EQ(log.Count("tip: tip_save_works"), 1);
  EXPECT_EQ(TipsShown(game), std::vector<std::string>{"Saving works again"});
  game.Restart();
  EXPECT_EQ(GameData::GameCoin(), 401.0f);
}

// A save damaged while the game was closed: the game scene opens on the newest backup and
// says so; an ordinary start says nothing.
TEST(SaveTips, ASaveRestoredFromABackupIsSaidAtTheStart) {
  test::TestGame game;
  GameData::SetGameCoin(777.0f);
  ASSERT_TRUE(game.engine().backups().MakeNow());
  GameData::SetGameCoin(900.0f);
  game.Stop();
  std::ofstream(game.dataFolder() / "saves.sqlite", std::ios::binary | std::ios::trunc) << "damaged";
  game.Restart();
  LogCapture log;
  ASSERT_TRUE(game.LoadScene(kGameScene));
  EXPECT_EQ(GameData::GameCoin(), 777.0f);
  EXPECT_EQ(log.Count("tip: tip_save_restored"), 1);
  EXPECT_EQ(TipsShown(game), std::vector<std::string>{"The save was damaged: the last backup was loaded"});

  game.Restart();
  log.Clear();
  ASSERT_TRUE(game.LoadScene(kGameScene));
  EXPECT_EQ(log.Count("tip: tip_save_restored"), 0);
}

// A disk that stays full for three minutes of play, with a coin earned every second (each one
// asks for a save): the failure is said when it starts and then once a minute with its count,
// not once per save.
TEST(FailingSaveLog, APermanentlyFailingSaveIsLoggedOnceAMinute) {
  FailingVfs disk;
  test::TestGame game;
  ASSERT_TRUE(game.LoadScene(kGameScene));
  game.Frames(2);
  LogCapture log;
  disk.FailWrites(true);
  for (int second = 1; second <= 180; ++second) {
    GameData::SetGameCoin(300.0f + static_cast<float>(second));
    game.Seconds(1.0f);
  }
  EXPECT_GE(game.engine().store().failedSavesInARow(), 180);
  EXPECT_EQ(log.Count("save failed (") - log.Count("times in a row"), 1);
  EXPECT_GE(log.Count("times in a row"), 2);
  EXPECT_LE(log.Count("times in a row"), 3);
  disk.FailWrites(false);
  GameData::SetGameCoin(1000.0f);
  EXPECT_EQ(log.Count("saved again after"), 1);
}

}  // namespace
}  // namespace cacao
