#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "app/BackupCommands.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "support/KillPoints.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

// The folder a trial starts from: a save (its last coins still in the log of a killed game, or
// folded in) and a backup holding other coins.
void MakeFolder(const fs::path& folder, bool killedGame) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path save = folder / "saves.sqlite";
  {
    auto store = SettingsStore::Open(save);
    store->SetFloat("GameCoin", 1234.5f);
    ASSERT_TRUE(store->Save());
    ASSERT_TRUE(SaveBackups(*store, folder / SaveBackups::kFolderName).MakeNow());
    store->SetFloat("GameCoin", 42.0f);
    ASSERT_TRUE(store->Save());
    if (killedGame) {
      fs::copy_file(save, folder / "killed");
      fs::copy_file(save.string() + "-wal", folder / "killed-wal");
    }
  }
  if (killedGame) {
    fs::rename(folder / "killed", save);
    fs::rename(folder / "killed-wal", save.string() + "-wal");
  }
}

// The restore is killed before each of its disk calls in turn (the files it writes, their syncs,
// the renames and links, the removals). After every kill the next start finds a whole save: the
// one before the restore or the restored one, never a fresh game and never a save kept aside.
TEST(RestoreKillSweep, AKillAtAnyDiskCallLeavesTheOldSaveOrTheRestoredOne) {
  test::TempFolder root;
  for (const bool killedGame : {false, true}) {
    SCOPED_TRACE(killedGame ? "over a killed game's save" : "over a closed save");
    const fs::path folder = root.path() / "data";
    int trials = 0;
    int lost = 0;  // trials after which no whole save was found
    std::set<float> outcomes;
    for (long at = 1;; ++at) {
      MakeFolder(folder, killedGame);
      const fs::path backup = SaveBackups::ListIn(folder / SaveBackups::kFolderName).front().file;
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        std::ostringstream out;
        cacao_arm_kill_point(at);
        const int status = BackupCommands::Restore(folder, backup, out, out);
        _exit(status == 0 ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      const int code = WEXITSTATUS(status);
      ASSERT_TRUE(code == 0 || code == kCacaoKilledStatus) << "at disk call " << at << " the restore failed";
      ++trials;
      SCOPED_TRACE("killed at disk call " + std::to_string(at));
      ASSERT_TRUE(fs::exists(folder / "saves.sqlite"));
      auto store = SettingsStore::Open(folder / "saves.sqlite");
      ASSERT_NE(store, nullptr);
      EXPECT_FALSE(store->movedAside());
      const float coins = store->GetFloat("GameCoin", -1.0f);
      EXPECT_TRUE(coins == 42.0f || coins == 1234.5f) << coins;
      if (store->movedAside() || (coins != 42.0f && coins != 1234.5f)) ++lost;
      outcomes.insert(coins);
      if (code == 0) {
        EXPECT_EQ(coins, 1234.5f) << "a restore that finished";
        break;
      }
    }
    EXPECT_GT(trials, 5);
    EXPECT_EQ(lost, 0) << "of " << trials << " kill points";
    std::printf("restore %s: %d kill points, %d lost saves\n",
                killedGame ? "over a killed game's save" : "over a closed save", trials, lost);
    EXPECT_EQ(outcomes, (std::set<float>{42.0f, 1234.5f})) << "kills before and after the swap were both tried";
    RecordProperty(killedGame ? "trials_over_killed_save" : "trials_over_closed_save", trials);
  }
}

}  // namespace
}  // namespace cacao
