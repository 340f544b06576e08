/*
 * Runs the game's --backups and --restore commands on a temporary data folder and checks the exit
 * status, the printed text and the files left behind. The fixture adds the folder to each command
 * line, and SetCoins changes the save directly between runs to tell its states apart. One test
 * follows a restore that works; the other goes through refusals and checks that the save keeps its
 * exact bytes.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;
using test::RunGame;

// Binary and whole, so comparing two results notices a change of even one byte.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opened read-only, so looking at a file neither creates nor alters it.
bool HasTable(const fs::path& file, const char* table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = ?1", -1, &query, nullptr);
  sqlite3_bind_text(query, 1, table, -1, SQLITE_STATIC);
  const bool found = sqlite3_step(query) == SQLITE_ROW;
  sqlite3_finalize(query);
  sqlite3_close(db);
  return found;
}

class BackupCommand : public ::testing::Test {
 protected:
  std::string Flags() const { return " --data-dir " + data_.path().string(); }
  fs::path Save() const { return data_.path() / "saves.sqlite"; }
  int Run(const std::string& args) {
    // Emptied first, so text from an earlier run cannot satisfy a later expectation.
    out_.clear();
    return RunGame(args + Flags(), out_);
  }
  // Returns void because the ASSERT macros leave the function they stand in with a bare return.
  // The store is closed on return, before the next run opens the save.
  void SetCoins(float coins) {
    auto store = SettingsStore::Open(Save());
    ASSERT_NE(store, nullptr);
    store->SetFloat("GameCoin", coins);
    ASSERT_TRUE(store->Save());
  }

  test::TempFolder data_;
  std::string out_;
};

// Two starts: the second start's copy holds what the first run saved; the listing shows
// each copy's kind, time, coins and levels, and --restore puts the copy back in the save's
// place with the save it replaced kept aside.
TEST_F(BackupCommand, ListsTheCopiesAndRestoresOneWithTheSaveKeptAside) {
  ASSERT_EQ(Run("--headless --seconds 2 --skip-launch --skip-tutorial"), 0) << out_;
  SetCoins(1234.5f);
  ASSERT_EQ(Run("--headless --seconds 2 --skip-launch"), 0) << out_;
  const auto backups = SaveBackups::ListIn(data_.path() / SaveBackups::kFolderName);
  ASSERT_EQ(backups.size(), 3u);
  // The copy from the second start is expected at the front; the coins in its line confirm which
  // one it is.
  const SaveBackups::Backup& second = backups.front();
  ASSERT_EQ(second.kind, SaveBackups::Kind::Start);

  EXPECT_EQ(Run("--backups"), 0);
  EXPECT_NE(out_.find("3 backup(s) in "), std::string::npos) << out_;
  // The expected line is built from the copy's own name and time, so the test does not depend on
  // the clock. 1234.5 coins are shown as 1.23K.
  const std::string line = second.file.filename().string() + "  " + SaveBackups::TimeText(second.made) + "  start  coins 1.23K";
  EXPECT_NE(out_.find(line), std::string::npos) << out_;
  EXPECT_NE(out_.find("levels: CapacityOfForklift 1, CapacityOfTrucks 1"), std::string::npos) << out_;
  EXPECT_NE(out_.find("daily  coins 300"), std::string::npos) << "a fresh save's first coins" << out_;

  // A different amount makes the restore visible, and the bytes taken here are what the kept-aside
  // file must equal.
  SetCoins(5.0f);
  const std::string replaced = ReadBytes(Save());
  EXPECT_EQ(Run("--restore " + second.file.filename().string()), 0) << out_;
  EXPECT_NE(out_.find("the save before the restore is kept at "), std::string::npos) << out_;
  EXPECT_EQ(SettingsStore::Open(Save())->GetFloat("GameCoin"), 1234.5f);
  EXPECT_FALSE(HasTable(Save(), "backup_info")) << "the restored save is a save, not a copy";
  int kept = 0;
  // The end of the kept file's name is not known here, so it is found by its prefix, and exactly
  // one must match.
  for (const auto& entry : fs::directory_iterator(data_.path())) {
    if (!entry.path().filename().string().starts_with("saves.sqlite.before-restore-")) continue;
    ++kept;
    EXPECT_EQ(ReadBytes(entry.path()), replaced);
  }
  EXPECT_EQ(kept, 1);
}

// Covers a backup name with no file behind it, a file that is not a database, and a folder in use.
// The first two exit with 1, the last with 5.
TEST_F(BackupCommand, ARestoreThatCannotBeDoneLeavesTheSaveAlone) {
  SetCoins(42.0f);
  const std::string before = ReadBytes(Save());
  const fs::path garbage = data_.path() / "not-a-save.sqlite";
  std::ofstream(garbage, std::ios::binary) << "plainly not a database";
  struct Case {
    std::string file;
    int status;
    std::string says;
  } cases[] = {
      {"saves-20200101-000000.sqlite", 1, "there is no backup"},
      {garbage.string(), 1, "is not a whole save this game can read; nothing was changed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Run("--restore " + c.file), c.status) << out_;
    EXPECT_NE(out_.find(c.says), std::string::npos) << out_;
    EXPECT_EQ(ReadBytes(Save()), before);
  }

  // A running game holds the folder: its save is never swapped under it.
  const int fd = open((data_.path() / "cacaoworks.lock").c_str(), O_RDWR | O_CREAT, 0644);
  // The test itself holds the lock, so the game it runs finds it taken. LOCK_NB makes this fail at
  // once instead of waiting if something else has it.
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  // The file to restore is the save itself, which exists and opens, so the held lock is what must
  // cause the refusal.
  EXPECT_EQ(Run("--restore " + Save().string()), 5) << out_;
  EXPECT_NE(out_.find("already running"), std::string::npos) << out_;
  close(fd);
  EXPECT_EQ(ReadBytes(Save()), before);
}

}  // namespace
}  // namespace cacao
