#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "support/FailingVfs.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// A disk that stays full for three minutes of play, with a coin earned every second (each one
// asks for a save): the failure is said when it starts and then once a minute with its count,
// not once per save.
TEST(FailingSaveLog, APermanentlyFailingSaveIsLoggedOnceAMinute) {
  FailingVfs disk;
  test::TestGame game;
  ASSERT_TRUE(game.LoadScene(1));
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
