/*
 * Checks the settings store by what a fresh store reads back: values are set in memory, written by
 * Save, and the same file is then opened again. A store holds its file for as long as it lives and
 * a second Open of that file returns null, so inner scopes and reset() close one store before the
 * next opens. Other cases spoil the file, the folder or the disk and look at what Open or Save
 * then does and what it logs. A LogCapture has to exist before the call whose messages it is asked
 * about.
 */
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "StoreFolder.h"
#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "support/FailingVfs.h"

namespace cacao {
namespace {

using SettingsStoreTest = StoreFolder;

// Runs one statement on the file behind the store's back, as another program would.
void ExecuteOnFile(const std::filesystem::path& file, const char* sql) {
  // ASSERT_EQ returns from the function it stands in, which is why this helper is void. After a
  // failed open the calling test still carries on, with the failure recorded.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The view is copied into a string first because a string_view has no + with a std::string.
// Numbered("f", 3) gives "f3".
std::string Numbered(std::string_view prefix, int i) {
  std::string key(prefix);
  key += std::to_string(i);
  return key;
}

TEST_F(SettingsStoreTest, ValuesSurviveReopenBitForBit) {
  // These are values a detour through text or double arithmetic could bend: 16777216 is 2^24,
  // where floats stop holding each whole number, and the last is a NaN with payload bits. The
  // loops below count 8, 5 and 4 by hand, so a value added to an array needs its count raised in
  // both the writing and the reading loop.
  const float floats[] = {300.0f,
                          16777216.0f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          BitCast<float>(0x7fc01234u)};
  const int ints[] = {0, -1, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // The explicit length 3 keeps the zero byte inside the string; built from the literal alone it
  // would end after "a".
  const std::string strings[] = {"", "BasicMoveSpeed_Froklift", "钻石不足", std::string("a\0b", 3)};
  {
    auto store = SettingsStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->movedAside());
    for (int i = 0; i < 8; ++i) store->SetFloat(Numbered("f", i), floats[i]);
    for (int i = 0; i < 5; ++i) store->SetInt(Numbered("i", i), ints[i]);
    for (int i = 0; i < 4; ++i) store->SetString(Numbered("s", i), strings[i]);
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
  auto store = SettingsStore::Open(file_);
  ASSERT_NE(store, nullptr);
  for (int i = 0; i < 8; ++i) {
    // Compared as bits because a NaN is unequal to itself and -0.0f equals 0.0f. The defaults
    // 1.0f, 7 and "x" are not among the stored values, so a lost key cannot pass for a kept one.
    EXPECT_EQ(BitCast<std::uint32_t>(store->GetFloat(Numbered("f", i), 1.0f)), BitCast<std::uint32_t>(floats[i])) << i;
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(store->GetInt(Numbered("i", i), 7), ints[i]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(store->GetString(Numbered("s", i), "x"), strings[i]);
}

TEST_F(SettingsStoreTest, UnsavedChangesAreLostAndSavedOnesKept) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("GameDiam", 3);
    ASSERT_TRUE(store->Save());
    // Set after the save and then dropped with the store: memory says 9, the reopened file says 3.
    // Closing a store does not save it.
    store->SetInt("GameDiam", 9);
    store->SetString("FreeUpGradeOffice", "OfficeWorker");
    EXPECT_EQ(store->GetInt("GameDiam"), 9);
  }
  auto store = SettingsStore::Open(file_);
  EXPECT_EQ(store->GetInt("GameDiam"), 3);
  EXPECT_FALSE(store->HasKey("FreeUpGradeOffice"));
}

// The data folder deleted while the game runs: the next save notices, makes the folder again
// and writes everything the game holds, not only what changed since the last save.
TEST_F(SettingsStoreTest, AFolderDeletedUnderTheGameIsMadeAgainAndTheWholeSaveWritten) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("GameDiam", 3);
    store->SetFloat("GameCoin", 1234.5f);
    ASSERT_TRUE(store->Save());
    std::filesystem::remove_all(file_.parent_path());
    LogCapture log;
    store->SetString("FreeUpGradeOffice", "OfficeWorker");
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(std::filesystem::exists(file_));
    EXPECT_TRUE(log.Contains("is gone from the disk"));
    store->SetInt("GameDiam", 4);  // and it goes on saving there
    EXPECT_TRUE(store->Save());
  }
  auto store = SettingsStore::Open(file_);
  EXPECT_EQ(store->GetInt("GameDiam"), 4);
  // Not touched since before the folder went, so 1234.5 can be here only if the save after the
  // deletion wrote unchanged keys too.
  EXPECT_EQ(store->GetFloat("GameCoin"), 1234.5f);
  EXPECT_EQ(store->GetString("FreeUpGradeOffice"), "OfficeWorker");
}

TEST_F(SettingsStoreTest, OtherTypesAndMissingKeysReadAsTheDefault) {
  auto store = SettingsStore::Open(file_);
  store->SetString("GameCoin", "300");
  store->SetFloat("GameDiam", 5.0f);
  store->SetInt("FreeUpGradeOffice", 1);
  struct Case {
    const char* key;
    bool isInt, isFloat, isString;
  };
  const Case cases[] = {{"GameCoin", false, false, true},
                        {"GameDiam", false, true, false},
                        {"FreeUpGradeOffice", true, false, false},
                        {"NeverWritten", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Nothing is converted between types: GetInt on the string "300" gives the default 1000, not
    // 300, and on the float 5.0 it gives 1000, not 5.
    EXPECT_EQ(store->GetInt(c.key, 1000), c.isInt ? 1 : 1000);
    EXPECT_EQ(store->GetFloat(c.key, 300.0f), c.isFloat ? 5.0f : 300.0f);
    EXPECT_EQ(store->GetString(c.key, "none"), c.isString ? "300" : "none");
    EXPECT_EQ(store->HasKey(c.key), c.isInt || c.isFloat || c.isString);
  }
  // A key changes type when it is set with another one; the old value is gone.
  store->SetInt("GameCoin", 12);
  EXPECT_EQ(store->GetInt("GameCoin"), 12);
  EXPECT_EQ(store->GetString("GameCoin", "gone"), "gone");
}

// Each save appends the pages it changed to the write-ahead log, so the log's growth shows how much
// a save wrote: one changed key among 200 long ones fits in a page or two.
TEST_F(SettingsStoreTest, SaveWritesOnlyTheKeysThatChanged) {
  auto store = SettingsStore::Open(file_);
  for (int i = 0; i < 200; ++i) store->SetString("Sheet" + std::to_string(i) + "_Level", std::string(300, 'x'));
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(store->rowsWrittenByLastSave(), 200);
  // The += joins the suffix without a slash and works on a copy, so file_ itself stays as it is.
  const std::filesystem::path log = std::filesystem::path(file_) += "-wal";
  const auto before = std::filesystem::file_size(log);
  store->SetString("Sheet7_Level", std::string(300, 'y'));
  store->SetInt("Sheet8_Level", 2);
  store->SetInt("Sheet8_Level", 3);
  store->DeleteKey("Sheet9_Level");
  ASSERT_TRUE(store->Save());
  // Rows are counted by key, not by call: Sheet7 changed, Sheet8 set twice but written once with
  // 3, and Sheet9 deleted make 3.
  EXPECT_EQ(store->rowsWrittenByLastSave(), 3);
  const auto written = std::filesystem::file_size(log) - before;
  // A frame in the log is one page of 4096 bytes, SQLite's default size, plus a 24-byte header.
  // The growth must therefore lie between 4120 and 12360 bytes, while the 200 values alone take
  // 60000.
  constexpr std::uintmax_t kFrame = 4096 + 24;
  EXPECT_GE(written, kFrame);
  EXPECT_LE(written, 3 * kFrame);
  EXPECT_TRUE(store->Save());  // nothing changed: nothing written
  EXPECT_EQ(store->rowsWrittenByLastSave(), 0);
  EXPECT_EQ(std::filesystem::file_size(log) - before, written);
}

TEST_F(SettingsStoreTest, ASecondCopyOfTheGameCannotOpenTheSameSave) {
  auto first = SettingsStore::Open(file_);
  first->SetInt("GameDiam", 3);
  ASSERT_TRUE(first->Save());
  {
    LogCapture log;
    EXPECT_EQ(SettingsStore::Open(file_), nullptr);
    EXPECT_TRUE(log.Contains("locked"));
    // A locked save is healthy and in use, so it must be refused without being moved aside like a
    // damaged one. The first store then goes on saving to the same file.
    EXPECT_FALSE(log.Contains("kept as"));
  }
  first->SetInt("GameDiam", 4);
  EXPECT_TRUE(first->Save());
  first.reset();
  auto reopened = SettingsStore::Open(file_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_FALSE(reopened->movedAside());
  EXPECT_EQ(reopened->GetInt("GameDiam"), 4);
}

TEST_F(SettingsStoreTest, DeletesAreSavedToo) {
  {
    auto store = SettingsStore::Open(file_);
    for (const char* key : {"GameCoin", "GameDiam", "GuideCount"}) store->SetInt(key, 1);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("GameDiam");
    // Deleting a key that does not exist is allowed and must not upset the save that follows.
    store->DeleteKey("NeverWritten");
    EXPECT_FALSE(store->HasKey("GameDiam"));
    EXPECT_EQ(store->GetInt("GameDiam", -1), -1);
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = SettingsStore::Open(file_);
    EXPECT_FALSE(store->HasKey("GameDiam"));
    EXPECT_TRUE(store->HasKey("GameCoin"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("GameCoin"));
    // Set after DeleteAll but before the same Save: the clearing must not take this newer value
    // with it, so -1 is expected on reopening, not the earlier 1.
    store->SetInt("GuideCount", -1);
    ASSERT_TRUE(store->Save());
  }
  auto store = SettingsStore::Open(file_);
  EXPECT_FALSE(store->HasKey("GameCoin"));
  EXPECT_EQ(store->GetInt("GuideCount"), -1);
}

TEST_F(SettingsStoreTest, GarbageFileIsKeptAsideAndAFreshStoreWorks) {
  const std::string garbage = "not a database, just the player's bytes \x01\x02\x03" + std::string(3000, '\x7f');
  WriteBytes(file_, garbage);
  // SQLite finds a log by the database's name plus "-wal", so the old log has to move along with
  // its file and keep that pairing under the new name.
  WriteBytes(std::filesystem::path(file_) += "-wal", "old log");
  LogCapture log;
  auto store = SettingsStore::Open(file_);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->movedAside());
  const std::filesystem::path aside = *store->movedAside();
  EXPECT_EQ(aside.parent_path(), file_.parent_path());
  // rfind with position 0 matches only at the start, so this is a prefix test; the rest of the
  // name is left open.
  EXPECT_EQ(aside.filename().string().rfind("prefs.db.corrupt-", 0), 0u) << aside;
  EXPECT_EQ(ReadBytes(aside), garbage);
  EXPECT_EQ(ReadBytes(std::filesystem::path(aside) += "-wal"), "old log");
  EXPECT_TRUE(log.Contains(aside.string()));
  EXPECT_FALSE(store->HasKey("GameCoin"));
  store->SetFloat("GameCoin", 300.0f);
  ASSERT_TRUE(store->Save());
  store.reset();
  auto reopened = SettingsStore::Open(file_);
  EXPECT_FALSE(reopened->movedAside());
  EXPECT_EQ(reopened->GetFloat("GameCoin"), 300.0f);
}

TEST_F(SettingsStoreTest, DamagedPagesAndForeignTablesAreKeptAsideUnderDistinctNames) {
  {
    auto store = SettingsStore::Open(file_);
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'c'));
    ASSERT_TRUE(store->Save());
  }
  // Folds any log into the main file and empties it, so no intact copy of a page in the log can
  // hide the damage done next.
  ExecuteOnFile(file_, "PRAGMA wal_checkpoint(TRUNCATE)");
  std::string bytes = ReadBytes(file_);
  ASSERT_GT(bytes.size(), 8192u);
  // Overwrites the second 4096-byte page from its ninth byte on, 4104 to 8191. The first page,
  // with the file header and schema, stays intact, so the file still looks like a database and the
  // damage has to be found further in.
  for (std::size_t i = 4096 + 8; i < 8192; ++i) bytes[i] = static_cast<char>(i * 7);  // a b-tree page
  WriteBytes(file_, bytes);
  auto first = SettingsStore::Open(file_);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->movedAside());
  const std::filesystem::path firstAside = *first->movedAside();
  EXPECT_EQ(ReadBytes(firstAside), bytes);
  first.reset();

  std::filesystem::remove(file_);
  // A sound database this time, but its prefs table lacks the key, type and value columns. It too
  // is set aside, under a name that must not overwrite the first file.
  ExecuteOnFile(file_, "CREATE TABLE prefs(name TEXT)");
  auto second = SettingsStore::Open(file_);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(second->movedAside());
  EXPECT_NE(*second->movedAside(), firstAside);
  EXPECT_EQ(ReadBytes(firstAside), bytes);
  second->SetInt("GameDiam", 1);
  EXPECT_TRUE(second->Save());
}

TEST_F(SettingsStoreTest, ResetMovesTheSaveAsideAndNothingWhenThereIsNone) {
  EXPECT_FALSE(MoveStoreAside(file_));
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("GuideCount", 4);
    ASSERT_TRUE(store->Save());
  }
  const auto aside = MoveStoreAside(file_);
  ASSERT_TRUE(aside);
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(aside->filename().string().rfind("prefs.db.reset-", 0), 0u) << *aside;
  auto fresh = SettingsStore::Open(file_);
  EXPECT_FALSE(fresh->HasKey("GuideCount"));
  EXPECT_FALSE(fresh->movedAside());
  // The file set aside by a reset is still a complete save and can be opened by its new name.
  auto old = SettingsStore::Open(*aside);
  EXPECT_EQ(old->GetInt("GuideCount"), 4);
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeGivesNoStore) {
  // A plain file takes the name the save folder needs, so the directory cannot be made. The file
  // must come through unchanged.
  WriteBytes(folder_ / "save", "a file where the folder should be");
  LogCapture log;
  EXPECT_EQ(SettingsStore::Open(file_), nullptr);
  EXPECT_TRUE(log.Contains("save folder"));
  EXPECT_EQ(ReadBytes(folder_ / "save"), "a file where the folder should be");
}

TEST_F(SettingsStoreTest, FailedSaveKeepsValuesAndTheNextSaveCommitsThem) {
  FailingVfs disk;  // outlives the stores, which write through it
  auto store = SettingsStore::Open(file_);
  ASSERT_NE(store, nullptr);
  store->SetFloat("GameCoin", 300.0f);
  store->SetInt("GameDiam", 2);
  ASSERT_TRUE(store->Save());

  disk.FailWrites(true);
  // One overwrite, one delete and one new key are pending together; a failed save must keep all
  // three kinds for the next attempt.
  store->SetFloat("GameCoin", 450.5f);
  store->DeleteKey("GameDiam");
  store->SetString("FreeUpGradeProduction", "ProductionSpeed");
  LogCapture log;
  EXPECT_FALSE(store->Save());
  EXPECT_FALSE(store->Save());
  // Shows that the saves failed through the failing disk and not for some other reason.
  EXPECT_GT(disk.failedCalls(), 0);
  EXPECT_EQ(log.Count("save failed"), 1);  // the retry within the minute is not said again
  EXPECT_EQ(log.lines().front().first, LogLevel::Error);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_EQ(store->GetFloat("GameCoin"), 450.5f);
  EXPECT_FALSE(store->HasKey("GameDiam"));

  disk.FailWrites(false);
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_TRUE(log.Contains("saved again after 2 failed saves"));
  store.reset();
  auto reopened = SettingsStore::Open(file_);
  EXPECT_EQ(reopened->GetFloat("GameCoin"), 450.5f);
  EXPECT_FALSE(reopened->HasKey("GameDiam"));
  EXPECT_EQ(reopened->GetString("FreeUpGradeProduction"), "ProductionSpeed");
}

TEST_F(SettingsStoreTest, AFailedSaveLeavesTheLastGoodSaveWhole) {
  FailingVfs disk;
  {
    auto store = SettingsStore::Open(file_);
    store->SetFloat("GameCoin", 300.0f);
    store->SetInt("GameDiam", 2);
    ASSERT_TRUE(store->Save());
    disk.FailWrites(true);
    store->SetFloat("GameCoin", 450.5f);
    store->DeleteKey("GameDiam");
    EXPECT_FALSE(store->Save());
    // The disk works again before the store closes, yet the pending values are still not written,
    // because only Save does that.
    disk.FailWrites(false);
  }  // the game quits before the disk recovers
  auto reopened = SettingsStore::Open(file_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_FALSE(reopened->movedAside());
  // Both old values are back, 300 and 2: the failed save left neither its overwrite nor its delete
  // half done in the file.
  EXPECT_EQ(reopened->GetFloat("GameCoin"), 300.0f);
  EXPECT_EQ(reopened->GetInt("GameDiam"), 2);
}

}  // namespace
}  // namespace cacao
