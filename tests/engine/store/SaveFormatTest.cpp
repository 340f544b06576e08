#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StoreFolder.h"
#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "support/SmallDisk.h"

namespace cacao {
namespace {

using SaveFormatTest = StoreFolder;

// One answer from the file, read behind the store's back as a support script would.
std::string Query(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      answer = text ? text : "NULL";
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return answer;
}

void Execute(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A save of the format the game wrote before floats became amounts opens with every value,
// and is migrated in place: a player reading it with sqlite3 sees 625 coins.
TEST_F(SaveFormatTest, ASaveOfTheFirstFormatIsMigratedInPlace) {
  std::filesystem::create_directories(file_.parent_path());
  std::filesystem::copy_file(std::filesystem::path(CACAO_TEST_FIXTURES) / "saves" / "bits-format.sqlite", file_);
  ASSERT_EQ(Query(file_, "PRAGMA user_version"), "0");
  {
    auto store = SettingsStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->movedAside());
    EXPECT_EQ(store->GetFloat("GameCoin"), 625.0f);
    EXPECT_EQ(store->GetFloat("HeapCapacity1"), 5.0f);
    EXPECT_EQ(store->GetInt("GuideCount"), -1);
    EXPECT_EQ(store->GetInt("WorkerSpeed_Level"), 1);
  }
  EXPECT_EQ(Query(file_, "PRAGMA user_version"), std::to_string(SettingsStore::kSchemaVersion));
  EXPECT_EQ(Query(file_, "SELECT typeof(value) || ' ' || value FROM prefs WHERE key = 'GameCoin'"), "real 625.0");
  auto reopened = SettingsStore::Open(file_);
  EXPECT_EQ(reopened->GetFloat("GameCoin"), 625.0f);
  EXPECT_EQ(reopened->GetFloat("HeapCapacity1"), 5.0f);
}

// A save from before the seasons plays its first season: the migration writes season 1, no
// beans, its sales marked for the game to count once, and leaves an empty save (a fresh start)
// empty. A save that already counts its seasons keeps them, and is not counted again.
TEST_F(SaveFormatTest, ASaveFromBeforeTheSeasonsIsItsFirstSeason) {
  struct Case {
    const char* name;
    const char* rows;
    const char* season;
    const char* beans;
    const char* uncounted;
  };
  const Case cases[] = {
      {"progress", "('GameCoin', 2, 625.0), ('Production_Level', 1, 4)", "1", "0", "1"},
      {"empty", "", "", "", ""},
      {"seasons already", "('GameCoin', 2, 1.0), ('Season', 1, 3), ('GoldenBeans', 1, 12)", "3", "12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file_.parent_path());
    std::filesystem::create_directories(file_.parent_path());
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    if (*c.rows) sql += std::string("INSERT INTO prefs VALUES ") + c.rows + ";";
    Execute(file_, sql + "PRAGMA user_version = 2;");
    {
      auto store = SettingsStore::Open(file_);
      ASSERT_NE(store, nullptr);
      EXPECT_FALSE(store->movedAside());
    }
    EXPECT_EQ(Query(file_, "PRAGMA user_version"), "3");
    EXPECT_EQ(Query(file_, "SELECT value FROM prefs WHERE key = 'Season'"), c.season);
    EXPECT_EQ(Query(file_, "SELECT value FROM prefs WHERE key = 'GoldenBeans'"), c.beans);
    EXPECT_EQ(Query(file_, "SELECT value FROM prefs WHERE key = 'SeasonSales'"), *c.season ? "0.0" : "");
    EXPECT_EQ(Query(file_, "SELECT value FROM prefs WHERE key = 'LifetimeSales'"), *c.season ? "0.0" : "");
    EXPECT_EQ(Query(file_, "SELECT value FROM prefs WHERE key = 'SeasonSalesUncounted'"), c.uncounted);
  }
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A heap that once held a NaN (its bits with a payload) is no reason to lose the game: the
// migration keeps the NaN as it was and every other amount, however often it runs.
TEST_F(SaveFormatTest, ANaNInASaveOfTheFirstFormatIsKeptBitForBitAndTheSaveMigrates) {
  std::filesystem::create_directories(file_.parent_path());
  std::filesystem::copy_file(std::filesystem::path(CACAO_TEST_FIXTURES) / "saves" / "bits-format.sqlite", file_);
  constexpr std::uint32_t kNaN = 0x7fc12345u;
  Execute(file_, "UPDATE prefs SET value = " + std::to_string(BitCast<std::uint32_t>(123456.0f)) +
                     " WHERE key = 'GameCoin';"
                     "INSERT OR REPLACE INTO prefs VALUES('EfficiencyOfWorkers_Level', 1, 3), ('HeapCapacity7', 2, " +
                     std::to_string(kNaN) + ")");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    {
      auto store = SettingsStore::Open(file_);
      ASSERT_NE(store, nullptr);
      EXPECT_FALSE(store->movedAside());
      EXPECT_EQ(store->GetFloat("GameCoin"), 123456.0f);
      EXPECT_EQ(store->GetInt("EfficiencyOfWorkers_Level"), 1 + 2);
      EXPECT_EQ(BitCast<std::uint32_t>(store->GetFloat("HeapCapacity7")), kNaN);
    }
    EXPECT_EQ(FilesIn(file_.parent_path()), std::vector<std::string>{"prefs.db"}) << "nothing was set aside";
    Execute(file_, "PRAGMA user_version = 0");  // the second run migrates the migrated file again
  }
}

// A save version no game writes (below the first) is refused by name and the file kept aside;
// one above this game's is a newer game's save and stays exactly as it was, byte for byte, even
// when it is a one-file database that the store would switch to its write-ahead log.
TEST_F(SaveFormatTest, SaveVersionsOutsideTheKnownOnesAreRefusedByName) {
  const struct Case {
    long long version;
    const char* says;
    bool keptAside;
  } cases[] = {{-5, "save version -5, which no version of the game writes", true},
               {-2147483648LL, "save version -2147483648", true},
               {SettingsStore::kSchemaVersion + 1, "newer version of the game", false},
               {2147483647, "save version 2147483647", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(file_.parent_path());
    Execute(file_,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO prefs VALUES('GameCoin', 2, 900.0);"
            "PRAGMA user_version = " +
                std::to_string(c.version));
    const std::size_t before = std::hash<std::string>{}(ReadBytes(file_));
    LogCapture log;
    auto store = SettingsStore::Open(file_);
    EXPECT_TRUE(log.Contains(c.says)) << "the player is told why";
    if (c.keptAside) {
      ASSERT_NE(store, nullptr);
      ASSERT_TRUE(store->movedAside());
      EXPECT_EQ(std::hash<std::string>{}(ReadBytes(*store->movedAside())), before);
    } else {
      EXPECT_EQ(store, nullptr);
      EXPECT_EQ(std::hash<std::string>{}(ReadBytes(file_)), before);
      EXPECT_EQ(FilesIn(file_.parent_path()), std::vector<std::string>{"prefs.db"}) << "no log or journal beside it";
    }
  }
}

// Every float survives as a REAL, the extremes included.
TEST_F(SaveFormatTest, FloatsAreStoredAsAmountsAndReadBackExactly) {
  const float values[] = {0.1f, 1241.67f, 3.4028235e38f, 1.4e-45f, -0.0f, std::numeric_limits<float>::infinity()};
  {
    auto store = SettingsStore::Open(file_);
    for (int i = 0; i < 6; ++i) store->SetFloat("F" + std::to_string(i), values[i]);
    ASSERT_TRUE(store->Save());
  }
  EXPECT_EQ(Query(file_, "SELECT typeof(value) FROM prefs WHERE key = 'F1'"), "real");
  auto store = SettingsStore::Open(file_);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(BitCast<std::uint32_t>(store->GetFloat("F" + std::to_string(i))), BitCast<std::uint32_t>(values[i])) << i;
}

// A save written by a newer game is refused and left exactly as it was.
TEST_F(SaveFormatTest, ASaveOfANewerVersionIsRefusedAndLeftAlone) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetFloat("GameCoin", 900.0f);
    ASSERT_TRUE(store->Save());
  }
  Execute(file_, "PRAGMA user_version = " + std::to_string(SettingsStore::kSchemaVersion + 1));
  const std::string before = ReadBytes(file_);
  LogCapture log;
  EXPECT_EQ(SettingsStore::Open(file_), nullptr);
  EXPECT_TRUE(log.Contains("newer version of the game")) << "the player is told why";
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file_.parent_path()), {}), 1) << "nothing kept aside";
}

// A value of a storage type its key does not have (NULL, text or a blob where an amount
// belongs, a fraction where a level belongs) reads as the key's default, said once.
TEST_F(SaveFormatTest, ValuesOfTheWrongStorageTypeCountAsTheDefault) {
  struct Case {
    const char* key;
    int type;
    const char* value;
  };
  const Case cases[] = {{"GameCoin", 2, "NULL"}, {"HeapCapacity1", 2, "'lots'"}, {"HeapCapacity2", 2, "X'0102'"},
                        {"GameDiam", 1, "2.5"},  {"GuideCount", 1, "'none'"},    {"FreeUpGradeOffice", 3, "12"}};
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("Kept", 7);
    ASSERT_TRUE(store->Save());
  }
  for (const Case& c : cases) {
    Execute(file_, "INSERT INTO prefs(key, type, value) VALUES('" + std::string(c.key) + "', " +
                       std::to_string(c.type) + ", " + c.value + ")");
  }
  LogCapture log;
  auto store = SettingsStore::Open(file_);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetFloat("GameCoin", 300.0f), 300.0f);
  EXPECT_EQ(store->GetFloat("HeapCapacity1", 0.0f), 0.0f);
  EXPECT_EQ(store->GetFloat("HeapCapacity2", 0.0f), 0.0f);
  EXPECT_EQ(store->GetInt("GameDiam", 0), 0);
  EXPECT_EQ(store->GetInt("GuideCount", 0), 0);
  EXPECT_EQ(store->GetString("FreeUpGradeOffice", ""), "");
  EXPECT_EQ(store->GetInt("Kept"), 7);
  for (const Case& c : cases) EXPECT_EQ(log.Count(c.key), 1) << c.key;
  // Read as another type than it was saved with: the default, said once however often it is read.
  store->SetString("Name", "x");
  EXPECT_EQ(store->GetFloat("Name", 4.0f), 4.0f);
  EXPECT_EQ(store->GetFloat("Name", 4.0f), 4.0f);
  EXPECT_EQ(log.Count("\"Name\""), 1);
}

// A read-only save is named as read-only, not as a disk error.
TEST_F(SaveFormatTest, AReadOnlySaveIsNamedAsReadOnly) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetFloat("GameCoin", 900.0f);
    ASSERT_TRUE(store->Save());
  }
  Execute(file_, "PRAGMA journal_mode=DELETE");
  std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  if (getuid() == 0) {
    // root writes through file permissions; the attribute below it cannot
    if (std::system(("chattr +i " + file_.string() + " 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no chattr here";
  }
  LogCapture log;
  auto store = SettingsStore::Open(file_);
  if (getuid() == 0) std::system(("chattr -i " + file_.string()).c_str());
  EXPECT_EQ(store, nullptr);
  EXPECT_TRUE(log.Contains("read-only")) << "the reason the player can act on";
  EXPECT_FALSE(log.Contains("disk I/O error"));
}

// Fills what is left of a disk, as another program would; the bytes stay until the file goes.
void FillDisk(const std::filesystem::path& file) {
  std::ofstream filler(file, std::ios::binary | std::ios::app);
  const std::string block(1024, 'x');
  for (int i = 0; i < 4096 && filler; ++i)
    filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
}

// A data folder on a small disk. When it fills, the write-ahead log still holds pages already in
// the save; folding them in frees that room, so the save goes through. When nothing can be
// freed, the saves fail and are counted; once space comes back the next save works and the
// file holds exactly what was saved last. Needs root to mount the small disk.
TEST_F(SaveFormatTest, AFullDiskKeepsTheLastAcknowledgedValuesAndSavingResumes) {
  const std::filesystem::path disk = folder_ / "disk";
  const test::SmallDisk small(disk, "400k");
  if (!small.mounted()) GTEST_SKIP() << small.reason();
  const std::filesystem::path save = disk / "saves.sqlite";
  const std::filesystem::path logFile = disk / "cacaoworks.log";
  Log::OpenFile(logFile);
  const auto writeNotes = [](SettingsStore& store, char letter) {
    for (int i = 0; i < 30; ++i) store.SetString("Note" + std::to_string(i), std::string(1000, letter));
  };
  {
    auto store = SettingsStore::Open(save);
    ASSERT_NE(store, nullptr);
    writeNotes(*store, 'a');
    ASSERT_TRUE(store->Save());
  }  // closing folds the log into the save
  auto store = SettingsStore::Open(save);
  ASSERT_NE(store, nullptr);
  writeNotes(*store, 'b');
  ASSERT_TRUE(store->Save());  // the log now holds the same pages again
  FillDisk(disk / "filler");
  store->SetFloat("GameCoin", 777.0f);
  EXPECT_TRUE(store->Save()) << "the log's room is given back to the save";

  FillDisk(disk / "filler");
  LogCapture log;
  int failed = 0;
  for (int i = 0; i < 5; ++i) {
    store->SetFloat("GameCoin", 800.0f + static_cast<float>(i));
    writeNotes(*store, static_cast<char>('c' + i));
    if (!store->Save()) ++failed;
  }
  ASSERT_GT(failed, 0) << "the disk never filled";
  EXPECT_EQ(store->failedSavesInARow(), failed);
  EXPECT_EQ(store->GetFloat("GameCoin"), 804.0f) << "the values stay in memory";
  std::filesystem::remove(disk / "filler");
  EXPECT_TRUE(store->Save()) << "saving works again once there is room";
  EXPECT_EQ(store->failedSavesInARow(), 0);
  // The log file filled with the disk; the line saying the save works again still reaches it.
  Log::CloseFile();
  std::ifstream logText(logFile);
  const std::string logged((std::istreambuf_iterator<char>(logText)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find("saved again after " + std::to_string(failed) + " failed saves"), std::string::npos);
  store.reset();
  auto reopened = SettingsStore::Open(save);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetFloat("GameCoin"), 804.0f);
  EXPECT_EQ(reopened->GetString("Note0"), std::string(1000, 'g'));
}

}  // namespace
}  // namespace cacao
