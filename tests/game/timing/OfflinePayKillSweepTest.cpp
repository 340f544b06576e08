#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "TimingGame.h"
#include "game/state/GameData.h"
#include "support/KillSweep.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;
using test::TimingGame;

constexpr int kAwaySeconds = 5000;
constexpr float kCoins = 1000.0f;

// A returning player's folder: some coins, the last moment counted 5,000 s ago, the game closed.
void MakeFolder(const fs::path& folder) {
  TimingGame timing(folder);
  timing.game.engine().store().SetFloat("GameCoin", kCoins);
  timing.game.engine().store().SetInt("GameOnlineTime", static_cast<int>(timing.wall) - kAwaySeconds);
  timing.game.Stop();
}

// Starts on the folder, takes what the offline page offers, quits; the coins after.
float StartAndTakeThePay(const fs::path& folder) {
  TimingGame timing(folder);
  timing.Start();
  if (OfflinePage* page = timing.offlinePage()) timing.TapOn(page->closeBtn->gameObject());
  const float coins = GameData::GameCoin();
  timing.game.Stop();
  return coins;
}

// The pay for a time away is worked out at the start, offered on its page and taken by a tap, with
// a kill before each disk call of that in turn (the owed pay's save, the page, the paying save, the
// quit). After every kill the next start pays what was owed: never nothing, never twice.
TEST(OfflinePayKillSweep, AKillAtAnyDiskCallPaysTheTimeAwayExactlyOnce) {
  test::TempFolder root;
  const fs::path prepared = root / "prepared";
  const fs::path trial = root / "trial";
  MakeFolder(prepared);
  test::CopyFolder(prepared, trial);
  const float paid = StartAndTakeThePay(trial);
  ASSERT_GT(paid, kCoins) << "a time away of " << kAwaySeconds << " s pays something";

  int lost = 0;
  int twice = 0;
  const int points =
      test::SweepKillPoints([&] { test::CopyFolder(prepared, trial); }, [&] { StartAndTakeThePay(trial); },
                            [&](long at) {
                              const float coins = StartAndTakeThePay(trial);
                              if (coins < paid) ++lost;
                              if (coins > paid) ++twice;
                              EXPECT_EQ(coins, paid) << "killed at disk call " << at;
                            });
  EXPECT_GT(points, 5) << "the owed pay's save and the paying save each make several disk calls";
  EXPECT_EQ(lost, 0) << "of " << points << " kill points";
  EXPECT_EQ(twice, 0) << "of " << points << " kill points";
  std::printf("offline pay: %d kill points, %d lost the pay, %d paid it twice\n", points, lost, twice);
}

}  // namespace
}  // namespace cacao
