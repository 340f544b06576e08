#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../timing/TimingGame.h"
#include "engine/store/SettingsStore.h"
#include "game/goals/AchievementMarks.h"
#include "game/state/AchievementModel.h"
#include "game/state/GameData.h"
#include "support/KillSweep.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;
using test::TimingGame;

constexpr int kDiamonds = 17;

// A closed game whose boxes have passed the first boxes tier without it being paid: the next
// start reaches it.
void MakeFolder(const fs::path& folder) {
  TimingGame timing(folder);
  SettingsStore& store = timing.game.engine().store();
  store.SetString("TallyBoxesPacked", "150");
  store.SetString("SeasonTallyBoxesPacked", "150");
  store.SetInt("GameDiam", kDiamonds);
  store.Save();
  timing.game.Stop();
}

// Starts, lets the achievement be reached and its banner go, quits.
void StartAndPlay(const fs::path& folder) {
  TimingGame timing(folder);
  timing.Start();
  timing.game.Seconds(1.0f);
  timing.game.Stop();
}

struct Saved {
  bool marked;
  int diamonds;
};

Saved Read(const fs::path& folder) {
  TimingGame timing(folder);
  Saved s{AchievementMarks::Reached("BoxesPacked_1"), GameData::GameDiam()};
  timing.game.Stop();
  return s;
}

// The start that reaches it, with a kill before each of its disk calls in turn: the save holds
// the achievement unreached and unpaid or reached and paid, never one without the other, and
// the next start after the kill leaves it paid exactly once.
TEST(AchievementKillSweep, AKillAnywhereBetweenReachingAndSavingPaysExactlyOnce) {
  test::TempFolder root;
  const fs::path prepared = root / "prepared";
  const fs::path trial = root / "trial";
  MakeFolder(prepared);
  const int pays = [&] {
    TimingGame timing(prepared);
    const int d = AchievementModel::Instance().Find("BoxesPacked_1")->row.diamonds;
    timing.game.Stop();
    return d;
  }();
  ASSERT_GT(pays, 0);
  const Saved before = Read(prepared);
  ASSERT_FALSE(before.marked);
  ASSERT_EQ(before.diamonds, kDiamonds);

  int unpaid = 0, paid = 0, broken = 0;
  const int points = test::SweepKillPoints(
      [&] { test::CopyFolder(prepared, trial); }, [&] { StartAndPlay(trial); },
      [&](long at) {
        const Saved s = Read(trial);
        if (!s.marked && s.diamonds == kDiamonds) {
          ++unpaid;
        } else if (s.marked && s.diamonds == kDiamonds + pays) {
          ++paid;
        } else {
          ++broken;
          ADD_FAILURE() << "killed at disk call " << at << ": marked " << s.marked << ", diamonds " << s.diamonds;
        }
        // The next start pays what the kill left unpaid, once.
        StartAndPlay(trial);
        const Saved after = Read(trial);
        EXPECT_TRUE(after.marked) << "after a kill at disk call " << at;
        EXPECT_EQ(after.diamonds, kDiamonds + pays) << "after a kill at disk call " << at;
      });
  EXPECT_GT(unpaid, 0);
  EXPECT_GT(paid, 0);
  EXPECT_EQ(broken, 0) << "of " << points << " kill points";
  std::printf("achievement: %d kill points, %d left it unpaid, %d paid, %d broken\n", points, unpaid, paid, broken);
}

}  // namespace
}  // namespace cacao
