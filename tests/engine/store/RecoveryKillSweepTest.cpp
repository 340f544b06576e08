#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "StoreFolder.h"
#include "engine/Engine.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "support/KillPoints.h"

namespace cacao {
namespace {

// A start that goes on from a backup is killed at each of its disk calls in turn; every next start
// must find the player's game (the backup's coins), never a fresh one, and the damaged save kept.
class RecoveryKillSweepTest : public StoreFolder {
 protected:
  std::filesystem::path SaveFile() const { return folder_ / "saves.sqlite"; }

  // A played folder: a save of 100 coins with its copy in backups/, then the save damaged or gone.
  void Prepare(bool damaged) {
    std::filesystem::remove_all(folder_);
    {
      auto store = SettingsStore::Open(SaveFile());
      ASSERT_NE(store, nullptr);
      store->SetFloat("GameCoin", 100.0f);
      store->SetInt("EfficiencyOfWorkers_Level", 3);
      ASSERT_TRUE(store->Save());
      SaveBackups backups(*store, folder_ / SaveBackups::kFolderName);
      ASSERT_TRUE(backups.MakeNow(SaveBackups::Kind::Play));
    }
    std::filesystem::remove(SaveFile());
    if (damaged) WriteBytes(SaveFile(), kDamage);
  }

  // Starts the game in a child killed just before its n-th disk call; true when the start ended
  // before that call came (the sweep has passed every call).
  bool StartKilledAt(int n) {
    const pid_t child = fork();
    if (child == 0) {
      cacao_arm_kill_point(n);
      {
        EngineOptions options;
        options.dataFolder = folder_;
        Engine engine(options);
        cacao_disarm_kill_point();  // the way out is not the start
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kCacaoKilledStatus))
        << "status " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  bool DamageKept() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().filename().string().starts_with("saves.sqlite") && ReadBytes(entry.path()) == kDamage)
        return true;
    }
    return false;
  }

  inline static const std::string kDamage = "damaged by a failing disk" + std::string(5000, '\x17');
};

TEST_F(RecoveryKillSweepTest, AKillAtAnyDiskCallOfTheRecoveryNeverEndsInAFreshGame) {
  for (const bool damaged : {true, false}) {
    SCOPED_TRACE(damaged ? "damaged save" : "missing save");
    int points = 0;
    int freshGames = 0;
    for (int n = 1; n < 2000; ++n) {
      Prepare(damaged);
      if (StartKilledAt(n)) break;
      ++points;
      EngineOptions options;
      options.dataFolder = folder_;
      auto engine = std::make_unique<Engine>(options);
      const float coins = engine->store().GetFloat("GameCoin", -1.0f);
      if (coins != 100.0f) ++freshGames;
      EXPECT_EQ(coins, 100.0f) << "killed at disk call " << n;
      EXPECT_EQ(engine->store().GetInt("EfficiencyOfWorkers_Level"), 3) << "killed at disk call " << n;
      engine.reset();
      if (damaged) {
        EXPECT_TRUE(DamageKept()) << "killed at disk call " << n;
      }
    }
    EXPECT_GT(points, 20) << "the start makes its copies and opens the save with many disk calls";
    EXPECT_EQ(freshGames, 0) << "of " << points << " kill points";
    std::printf("%s: %d kill points, %d fresh games\n", damaged ? "damaged save" : "missing save", points, freshGames);
  }
}

}  // namespace
}  // namespace cacao
