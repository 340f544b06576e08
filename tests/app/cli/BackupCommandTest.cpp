#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/DataFolderLock.h"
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

// A file's bytes, compared as a hash so a failure does not print whole databases.
std::size_t Hash(const fs::path& file) { return std::hash<std::string>{}(ReadBytes(file)); }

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
  const SaveBackups::Backup& second = backups.front();
  ASSERT_EQ(second.kind, SaveBackups::Kind::Start);

  EXPECT_EQ(Run("--backups"), 0);
  EXPECT_NE(out_.find("3 backup(s) in "), std::string::npos) << out_;
  const std::string line =
      second.file.filename().string() + "  " + SaveBackups::TimeText(second.made) + "  start  coins 1.23K";
  EXPECT_NE(out_.find(line), std::string::npos) << out_;
  EXPECT_NE(out_.find("levels: CapacityOfForklift 1, CapacityOfTrucks 1"), std::string::npos) << out_;
  EXPECT_NE(out_.find("daily  coins 300"), std::string::npos) << "a fresh save's first coins" << out_;

  SetCoins(5.0f);
  const std::size_t replaced = Hash(Save());
  EXPECT_EQ(Run("--restore " + second.file.filename().string()), 0) << out_;
  EXPECT_NE(out_.find("the save before the restore is kept at "), std::string::npos) << out_;
  EXPECT_EQ(SettingsStore::Open(Save())->GetFloat("GameCoin"), 1234.5f);
  EXPECT_FALSE(HasTable(Save(), "backup_info")) << "the restored save is a save, not a copy";
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(data_.path())) {
    if (!entry.path().filename().string().starts_with("saves.sqlite.before-restore-")) continue;
    ++kept;
    EXPECT_EQ(Hash(entry.path()), replaced);
  }
  EXPECT_EQ(kept, 1);
}

TEST_F(BackupCommand, ARestoreThatCannotBeDoneLeavesTheSaveAlone) {
  SetCoins(42.0f);
  const std::size_t before = Hash(Save());
  const fs::path garbage = data_.path() / "not-a-save.sqlite";
  std::ofstream(garbage, std::ios::binary) << "plainly not a database";
  struct Case {
    std::string file;
    int status;
    std::string says;
  } cases[] = {
      {"saves-20200101-000000.sqlite", 1, "there is no backup"},
      {garbage.string(), 1, "is not a whole save this game can read (it cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Run("--restore " + c.file), c.status) << out_;
    EXPECT_NE(out_.find(c.says), std::string::npos) << out_;
    EXPECT_EQ(Hash(Save()), before);
  }

  // A running game holds the folder: its save is never swapped under it.
  const int fd = open((data_.path() / "cacaoworks.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Run("--restore " + Save().string()), 5) << out_;
  EXPECT_NE(out_.find("already running"), std::string::npos) << out_;
  close(fd);
  EXPECT_EQ(Hash(Save()), before);
}

void Execute(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << "\n" << sql;
  sqlite3_close(db);
}

// Copies the game could open but not play with: each would be "restored", and then every save
// fails or the next start puts the restored save aside. --restore names what is wrong instead.
// A running game's lock file deleted (by hand, by a cleaning tool): the game still holds its
// folder, and a restore still refuses to swap the save under it.
TEST_F(BackupCommand, ADeletedLockFileDoesNotLetARestoreSwapTheSaveOfARunningGame) {
  SetCoins(42.0f);
  const std::size_t before = Hash(Save());
  std::string holder, error;
  const auto running = DataFolderLock::Take(data_.path(), holder, error);  // the game's own lock
  ASSERT_NE(running, nullptr) << error;
  ASSERT_TRUE(fs::remove(data_.path() / DataFolderLock::kFileName));
  EXPECT_EQ(Run("--restore " + Save().string()), 5) << out_;
  EXPECT_NE(out_.find("already running"), std::string::npos) << out_;
  EXPECT_EQ(Hash(Save()), before);
}

TEST_F(BackupCommand, ARestoreRefusesACopyTheGameCouldNotGoOnWith) {
  SetCoins(42.0f);
  const std::size_t before = Hash(Save());
  const std::string table =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
  const std::string coins = "INSERT INTO prefs VALUES('GameCoin', 2, 5000.0);";
  const struct Case {
    const char* name;
    std::string sql;
    const char* says;
  } cases[] = {
      {"trigger",
       table + coins + "CREATE TRIGGER no_saves BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;",
       "trigger (no_saves)"},
      {"update-trigger",
       table + coins + "CREATE TRIGGER keep AFTER UPDATE ON prefs BEGIN SELECT RAISE(FAIL, 'kept'); END;",
       "trigger (keep)"},
      {"extra-column",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, owner NOT NULL);"
       "INSERT INTO prefs VALUES('GameCoin', 2, 5000.0, 'me');",
       "column owner the game does not fill"},
      {"view",
       "CREATE TABLE held(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
       "INSERT INTO held VALUES('GameCoin', 2, 5000.0); CREATE VIEW prefs AS SELECT * FROM held;",
       "prefs is a view"},
      {"no-key", "CREATE TABLE prefs(key TEXT, type INTEGER, value);" + coins, "not keyed by key"},
      {"twice", "CREATE TABLE prefs(key TEXT, type INTEGER, value);" + coins + coins, "not keyed by key"},
      {"negative-version", table + coins + "PRAGMA user_version = -7;", "save version -7 is none"},
      {"absurd-version", table + coins + "PRAGMA user_version = 2000000000;", "newer version of the game"},
      {"no-prefs", "CREATE TABLE other(a);", "no prefs table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path hostile = data_.path() / (std::string(c.name) + ".sqlite");
    Execute(hostile, c.sql);
    EXPECT_EQ(Run("--restore " + hostile.string()), 1) << out_;
    EXPECT_NE(out_.find("is not a whole save this game can read"), std::string::npos) << out_;
    EXPECT_NE(out_.find(c.says), std::string::npos) << out_;
    EXPECT_EQ(Hash(Save()), before);
  }
  EXPECT_FALSE(fs::exists(Save().string() + ".restoring"));
  EXPECT_EQ(SettingsStore::Open(Save())->GetFloat("GameCoin"), 42.0f);
}

// A save kept aside from a killed game has its last commits only in its write-ahead log; read
// alone, the file says 1 coin. The restore reads it with its log, and leaves both files alone.
TEST_F(BackupCommand, ACopyWithItsWriteAheadLogIsRestoredWithTheLog) {
  SetCoins(1.0f);
  const fs::path kept = data_.path() / "saves.sqlite.before-restore-20240101-000000";
  {
    auto store = SettingsStore::Open(Save());
    store->SetFloat("GameCoin", 987654.0f);
    ASSERT_TRUE(store->Save());
    // The game is killed here: the file and its log are all that is left.
    fs::copy_file(Save(), kept);
    fs::copy_file(Save().string() + "-wal", kept.string() + "-wal");
  }
  SetCoins(3.0f);
  const std::size_t file = Hash(kept);
  const std::size_t log = Hash(kept.string() + "-wal");
  ASSERT_GT(fs::file_size(kept.string() + "-wal"), 0u);
  EXPECT_EQ(Run("--restore " + kept.string()), 0) << out_;
  EXPECT_EQ(SettingsStore::Open(Save())->GetFloat("GameCoin"), 987654.0f);
  EXPECT_EQ(Hash(kept), file);
  EXPECT_EQ(Hash(kept.string() + "-wal"), log);
}

// The save being replaced was left by a killed game, its last commits in its log: the save kept
// aside holds them, and none of them are replayed into the restored save.
TEST_F(BackupCommand, ARestoreOverASaveWithALeftoverLogKeepsTheLogsCommitsAside) {
  SetCoins(250.0f);
  const fs::path backup = data_.path() / "backup.sqlite";
  {
    auto store = SettingsStore::Open(Save());
    ASSERT_TRUE(SaveBackups(*store, data_.path() / SaveBackups::kFolderName).MakeNow());
    fs::copy_file(SaveBackups::ListIn(data_.path() / SaveBackups::kFolderName).front().file, backup);
    store->SetFloat("GameCoin", 777.0f);
    ASSERT_TRUE(store->Save());
    fs::copy_file(Save(), data_.path() / "killed");
    fs::copy_file(Save().string() + "-wal", data_.path() / "killed-wal");
  }
  fs::rename(data_.path() / "killed", Save());
  fs::rename(data_.path() / "killed-wal", Save().string() + "-wal");
  EXPECT_EQ(Run("--restore " + backup.string()), 0) << out_;
  EXPECT_EQ(SettingsStore::Open(Save())->GetFloat("GameCoin"), 250.0f);
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(data_.path())) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("saves.sqlite.before-restore-") || name.ends_with("-wal") || name.ends_with("-shm")) continue;
    ++kept;
    EXPECT_EQ(SettingsStore::Open(entry.path())->GetFloat("GameCoin"), 777.0f) << name;
  }
  EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace cacao
