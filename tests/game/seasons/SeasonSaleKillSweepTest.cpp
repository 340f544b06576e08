#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../timing/TimingGame.h"
#include "engine/store/SettingsStore.h"
#include "game/goals/AchievementMarks.h"
#include "game/seasons/SeasonSale.h"
#include "game/state/AchievementModel.h"
#include "game/state/GameData.h"
#include "game/state/Season.h"
#include "support/KillSweep.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;
using test::TimingGame;

constexpr float kCoins = 98765.0f;
constexpr float kSales = 5.0e8f;

// A player whose every area has reached stage 3, the game closed. Every achievement is reached
// already, so no diamonds come in after the sale.
void MakeFolder(const fs::path& folder) {
  TimingGame timing(folder);
  SettingsStore& store = timing.game.engine().store();
  for (const auto& a : AchievementModel::Instance().achievements())
    store.SetString(AchievementMarks::Key(a.row.id), "2033-05-01 10:00");
  for (const char* area : {"Plantation", "Production", "Office"}) store.SetInt(std::string(area) + "_Level", 3);
  store.SetInt("NumberOfTrucks_Level", 5);
  store.SetFloat("GameCoin", kCoins);
  store.SetFloat("SeasonSales", kSales);
  store.SetFloat("LifetimeSales", kSales);
  store.SetInt("GameDiam", 17);
  store.Save();
  timing.game.Stop();
}

// Starts on the folder, sells the works, lets the world rebuild, quits.
void StartAndSell(const fs::path& folder) {
  TimingGame timing(folder);
  timing.Start();
  timing.game.Frames(1);
  SeasonSale::Sell();
  timing.game.Frames(2);
  timing.game.Stop();
}

// What the save holds, read without starting the world: the season and a handful of the keys
// the sale resets and keeps.
struct Saved {
  int season, beans, production, trucks, diamonds;
  float coins, sales, lifetime;
};

Saved Read(const fs::path& folder) {
  TimingGame timing(folder);
  Saved s{Season::Number(),
          Season::Beans(),
          GameData::GetLevelValue("Production"),
          GameData::GetLevelValue("NumberOfTrucks"),
          GameData::GameDiam(),
          GameData::GameCoin(),
          static_cast<float>(Season::SeasonSales()),
          static_cast<float>(Season::LifetimeSales())};
  timing.game.Stop();
  return s;
}

bool IsOld(const Saved& s) {
  return s.season == 1 && s.beans == 0 && s.production == 3 && s.trucks == 5 && s.coins == kCoins &&
         s.sales == kSales && s.lifetime == kSales && s.diamonds == 17;
}

bool IsNew(const Saved& s, int beans) {
  return s.season == 2 && s.beans == beans && s.production <= 1 && s.trucks <= 1 && s.coins == 300.0f &&
         s.sales == 0.0f && s.lifetime == kSales && s.diamonds == 17;
}

// The sale with a kill before each disk call of the run in turn (the start, the sale's commit,
// the rebuilt world's saves, the quit): after every kill the save holds the old season or the
// new one, never a mix of the two.
TEST(SeasonSaleKillSweep, AKillAtAnyDiskCallLeavesTheOldSeasonOrTheNew) {
  test::TempFolder root;
  const fs::path prepared = root / "prepared";
  const fs::path trial = root / "trial";
  MakeFolder(prepared);
  ASSERT_TRUE(IsOld(Read(prepared)));
  test::CopyFolder(prepared, trial);
  StartAndSell(trial);
  const Saved sold = Read(trial);
  ASSERT_EQ(sold.season, 2);
  ASSERT_GT(sold.beans, 0);
  ASSERT_TRUE(IsNew(sold, sold.beans));

  int old = 0, fresh = 0, mixed = 0;
  const int points = test::SweepKillPoints([&] { test::CopyFolder(prepared, trial); }, [&] { StartAndSell(trial); },
                                           [&](long at) {
                                             const Saved s = Read(trial);
                                             if (IsOld(s)) {
                                               ++old;
                                             } else if (IsNew(s, sold.beans)) {
                                               ++fresh;
                                             } else {
                                               ++mixed;
                                               ADD_FAILURE()
                                                   << "killed at disk call " << at << ": season " << s.season
                                                   << ", beans " << s.beans << ", Production stage " << s.production
                                                   << ", coins " << s.coins << ", sales " << s.sales;
                                             }
                                           });
  EXPECT_GT(old, 0);
  EXPECT_GT(fresh, 0);
  EXPECT_EQ(mixed, 0) << "of " << points << " kill points";
  std::printf("sale: %d kill points, %d left the old season, %d the new one, %d a mix\n", points, old, fresh, mixed);
}

}  // namespace
}  // namespace cacao
