#include <sys/time.h>

#include <map>
#include <memory>
#include <vector>

#include "StoreFolder.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/BackupSchedule.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/SystemClock.h"

namespace cacao {
namespace {

using Kind = SaveBackups::Kind;

class SaveBackupsTest : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    // The source reads wall_ through this fixture, so a test moves time by changing the field.
    // TearDown has to clear it, or the clock would go on calling into a destroyed fixture.
    SystemClock::SetWallSource([this] { return wall_; });
  }
  void TearDown() override {
    SystemClock::SetWallSource({});
    StoreFolder::TearDown();
  }

  std::unique_ptr<Engine> Start() {
    EngineOptions options;
    options.dataFolder = folder_;
    return std::make_unique<Engine>(options);
  }
  std::filesystem::path BackupFolder() const { return folder_ / SaveBackups::kFolderName; }
  std::filesystem::path SaveFile() const { return folder_ / "saves.sqlite"; }

  // The coins each copy holds, by kind, newest first.
  std::map<Kind, std::vector<double>> CoinsByKind() const {
    std::map<Kind, std::vector<double>> coins;
    for (const SaveBackups::Backup& backup : SaveBackups::ListIn(BackupFolder())) {
      const auto numbers = SaveBackups::Numbers(backup.file);
      const auto found = numbers.find("GameCoin");
      // -1 marks a copy with no GameCoin at all, as distinct from a player with zero coins; the
      // copy made at the very first start is one.
      coins[backup.kind].push_back(found == numbers.end() ? -1.0 : found->second);
    }
    return coins;
  }
  static void PlaySeconds(Engine& engine, int seconds) {
    for (int i = 0; i < seconds; ++i) engine.Step(1.0f);
  }

  std::int64_t wall_ = 1798214262;  // 2026-12-24
};

// Copies made at every start must never push out the day's or the play's, and a copy put in
// the folder by hand is nobody's to prune.
TEST_F(SaveBackupsTest, EachKindKeepsItsLastThreeAndAHandPlacedCopyStays) {
  {
    // This copy is not made through MakeNow and is listed as Other. The block closes its store
    // before any pruning starts.
    auto other = SettingsStore::Open(BackupFolder() / "saves-20200101-120000.sqlite");
    other->SetFloat("GameCoin", 7.0f);
    ASSERT_TRUE(other->Save());
  }
  auto store = SettingsStore::Open(file_);
  SaveBackups backups(*store, BackupFolder());
  // Each copy gets its own minute, which keeps their order by time clear. Saving comes first
  // because a copy holds committed values; a set without a save would leave the previous amount in
  // it.
  const auto make = [&](Kind kind, float coins) {
    wall_ += 60;
    store->SetFloat("GameCoin", coins);
    ASSERT_TRUE(store->Save());
    ASSERT_TRUE(backups.MakeNow(kind));
  };
  for (float coins : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) make(Kind::Start, coins);
  make(Kind::Daily, 50.0f);
  for (float coins : {11.0f, 12.0f, 13.0f, 14.0f}) make(Kind::Play, coins);
  make(Kind::Player, 99.0f);

  // Five starts leave 5, 4 and 3, and four play copies leave 14, 13 and 12: the limit of three
  // counts within a kind. Under one shared limit the single daily 50 would have been pushed out by
  // the five copies made after it.
  const std::map<Kind, std::vector<double>> expected = {{Kind::Start, {5, 4, 3}},
                                                        {Kind::Daily, {50}},
                                                        {Kind::Play, {14, 13, 12}},
                                                        {Kind::Player, {99}},
                                                        {Kind::Other, {7}}};
  EXPECT_EQ(CoinsByKind(), expected);
  ASSERT_TRUE(backups.Newest());
  EXPECT_EQ(backups.Newest()->kind, Kind::Player);
  EXPECT_EQ(backups.Newest()->made, wall_);
  for (const auto& entry : std::filesystem::directory_iterator(BackupFolder())) {
    EXPECT_TRUE(entry.path().filename().string().starts_with("saves-")) << entry.path();
    EXPECT_EQ(entry.path().extension(), ".sqlite") << "no write-ahead log or partial copy is left";
  }
}

// The copy is the save as the game holds it: a commit still in the write-ahead log is in the
// copy, what was never saved is not, and the game goes on saving afterwards.
TEST_F(SaveBackupsTest, ACopyHoldsTheLiveSaveAndTheGameGoesOnSaving) {
  auto store = SettingsStore::Open(file_);
  store->SetFloat("GameCoin", 300.0f);
  ASSERT_TRUE(store->Save());
  store->SetFloat("GameCoin", 450.5f);
  store->SetInt("NumberOfWorkers_Level", 4);
  ASSERT_TRUE(store->Save());
  store->SetString("FreeUpGradeOffice", "not saved yet");
  SaveBackups backups(*store, BackupFolder());
  const auto copy = backups.MakeNow();
  ASSERT_TRUE(copy);
  EXPECT_GT(std::filesystem::file_size(file_.string() + "-wal"), 0u) << "the last commits live only in the log";
  EXPECT_TRUE(SaveBackups::IsGood(copy->file));
  const auto numbers = SaveBackups::Numbers(copy->file);
  EXPECT_EQ(numbers.at("GameCoin"), 450.5);
  EXPECT_EQ(numbers.at("NumberOfWorkers_Level"), 4.0);
  EXPECT_TRUE(store->HasUnsavedChanges()) << "a copy never saves on the game's behalf";
  store->SetFloat("GameCoin", 500.0f);
  EXPECT_TRUE(store->Save());
  store.reset();
  EXPECT_EQ(SettingsStore::Open(file_)->GetFloat("GameCoin"), 500.0f);
}

TEST_F(SaveBackupsTest, OneAtEachStartOneEveryTenMinutesOfPlayAndOneADay) {
  auto engine = Start();
  EXPECT_EQ(CoinsByKind()[Kind::Start].size(), 1u);
  EXPECT_EQ(CoinsByKind()[Kind::Daily].size(), 1u) << "the first start has no day's copy yet";
  engine->store().SetFloat("GameCoin", 120.0f);
  ASSERT_TRUE(engine->store().Save());
  // Stops one second short of the period, so the single step that follows shows that the copy
  // comes just as the period is reached.
  PlaySeconds(*engine, static_cast<int>(BackupSchedule::kPlayPeriod) - 1);
  EXPECT_EQ(CoinsByKind()[Kind::Play].size(), 0u);
  PlaySeconds(*engine, 1);
  EXPECT_EQ(CoinsByKind()[Kind::Play], std::vector<double>{120.0});
  EXPECT_EQ(CoinsByKind()[Kind::Daily].size(), 1u) << "not a day yet";

  engine.reset();
  wall_ += 3600;
  engine = Start();
  // The older Start copy predates any coins and reads -1; the new one holds the 120 saved in the
  // first run.
  EXPECT_EQ(CoinsByKind()[Kind::Start], (std::vector<double>{120.0, -1.0}));
  EXPECT_EQ(CoinsByKind()[Kind::Daily].size(), 1u);
  // The clock jumps a day with no restart, so the daily copy has to come from the running engine,
  // which makes it when the next play period ends.
  wall_ += BackupSchedule::kDay;
  PlaySeconds(*engine, static_cast<int>(BackupSchedule::kPlayPeriod));
  EXPECT_EQ(CoinsByKind()[Kind::Daily], (std::vector<double>{120.0, -1.0})) << "a day on, at the next play copy";
}

// A save that fails to load is kept aside untouched; the game goes on from the newest copy
// that reads as a whole save, so only the play since that copy is lost.
TEST_F(SaveBackupsTest, ADamagedSaveGoesOnFromTheNewestGoodBackup) {
  auto engine = Start();
  engine->store().SetFloat("GameCoin", 100.0f);
  ASSERT_TRUE(engine->store().Save());
  PlaySeconds(*engine, static_cast<int>(BackupSchedule::kPlayPeriod));
  const auto played = engine->backups().Newest();
  ASSERT_TRUE(played);
  ASSERT_EQ(played->kind, Kind::Play);
  // Set after the newest copy was made, so no backup holds 150; reading 100 later shows that the
  // value came from the copy.
  engine->store().SetFloat("GameCoin", 150.0f);  // the last minutes
  engine.reset();
  // (Newer than any copy made here, yet before 2038: the browser build's clock ends there.)
  WriteBytes(BackupFolder() / "saves-20371231-235959.sqlite", "a newer copy, cut short");
  // SQLite knows a database by a fixed header at the start of the file, and this text takes its
  // place.
  const std::string damage = "this save was damaged by a failing disk" + std::string(5000, '\x17');
  WriteBytes(SaveFile(), damage);

  LogCapture log;
  engine = Start();
  EXPECT_EQ(engine->store().GetFloat("GameCoin"), 100.0f);
  ASSERT_TRUE(engine->restoredFromBackup());
  // The cut-short file carries the latest date, so it comes before the play copy in age and has to
  // be passed over to reach this one.
  EXPECT_EQ(engine->restoredFromBackup()->file, played->file);
  EXPECT_TRUE(log.Contains("does not read as a whole save; it is passed over"));
  EXPECT_TRUE(log.Contains("the game goes on from the backup of"));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    if (!entry.path().filename().string().starts_with("saves.sqlite.corrupt-")) continue;
    ++kept;
    EXPECT_EQ(ReadBytes(entry.path()), damage) << "never written over";
  }
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(CoinsByKind()[Kind::Start].front(), 100.0) << "the start's copy is of the restored save";

  engine.reset();
  engine = Start();
  EXPECT_FALSE(engine->restoredFromBackup()) << "the restored save reads on its own";
  EXPECT_EQ(engine->store().GetFloat("GameCoin"), 100.0f);
}

// A save that is gone while its copies are not (a kill between two renames, a folder emptied by
// hand) goes on from the newest good one, a save a restore kept aside included, and says so.
TEST_F(SaveBackupsTest, AMissingSaveGoesOnFromTheNewestGoodCopy) {
  struct Case {
    const char* name;
    bool keptByRestore;  // a save set aside by a restore, newer than every backup
    float expected;
  };
  for (const Case& c : {Case{"backups only", false, 100.0f}, Case{"a save kept by a restore", true, 250.0f}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_);
    auto engine = Start();
    engine->store().SetFloat("GameCoin", 100.0f);
    ASSERT_TRUE(engine->store().Save());
    PlaySeconds(*engine, static_cast<int>(BackupSchedule::kPlayPeriod));
    engine.reset();
    if (c.keptByRestore) {
      auto kept = SettingsStore::Open(folder_ / "saves.sqlite.before-restore-20991231-235959");
      kept->SetFloat("GameCoin", 250.0f);
      ASSERT_TRUE(kept->Save());
      kept.reset();
      const auto written = static_cast<time_t>(wall_ + 3600);
      const timeval lastWritten[2] = {{written, 0}, {written, 0}};
      ASSERT_EQ(utimes((folder_ / "saves.sqlite.before-restore-20991231-235959").c_str(), lastWritten), 0);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(SaveFile().string() + suffix);

    LogCapture log;
    wall_ += 60;
    engine = Start();
    EXPECT_EQ(engine->store().GetFloat("GameCoin"), c.expected) << "not a fresh game";
    ASSERT_TRUE(engine->restoredFromBackup()) << "the same tip as for a damaged save";
    EXPECT_TRUE(log.Contains("there was no save in the data folder; the game goes on from the backup of"));
    engine.reset();
    engine = Start();
    EXPECT_FALSE(engine->restoredFromBackup());
    EXPECT_EQ(engine->store().GetFloat("GameCoin"), c.expected);
  }
}

// A fresh game asked for stays fresh although copies of the old one are there.
TEST_F(SaveBackupsTest, AResetIsNotUndoneByTheBackups) {
  auto engine = Start();
  engine->store().SetFloat("GameCoin", 100.0f);
  ASSERT_TRUE(engine->store().Save());
  engine.reset();
  EngineOptions options;
  options.dataFolder = folder_;
  options.resetSave = true;
  engine = std::make_unique<Engine>(options);
  EXPECT_FALSE(engine->restoredFromBackup());
  EXPECT_FALSE(engine->store().HasKey("GameCoin"));
}

// A fresh game started over a played one (its save lost) makes copies of its own; they never push
// out the last copy of the richer game, until the fresh one has been played as far.
TEST_F(SaveBackupsTest, TheLastCopyOfARicherGameStaysUntilItIsPlayedPast) {
  auto store = SettingsStore::Open(file_);
  SaveBackups backups(*store, BackupFolder());
  backups.SetProgress([](const auto& numbers) {
    const auto found = numbers.find("Levels");
    return found == numbers.end() ? 0.0 : found->second;
  });
  const auto play = [&](int levels, float coins) {
    wall_ += 600;
    store->SetInt("Levels", levels);
    store->SetFloat("GameCoin", coins);
    ASSERT_TRUE(store->Save());
    ASSERT_TRUE(backups.MakeNow(Kind::Play));
  };
  for (float coins : {1000.0f, 2000.0f, 3000.0f}) play(40, coins);
  for (float coins : {300.0f, 301.0f, 302.0f, 303.0f, 304.0f}) play(0, coins);  // the fresh game
  EXPECT_EQ(CoinsByKind()[Kind::Play], (std::vector<double>{304, 303, 302, 3000}));
  play(39, 305.0f);
  EXPECT_EQ(CoinsByKind()[Kind::Play], (std::vector<double>{305, 304, 303, 3000})) << "not played past yet";
  play(40, 306.0f);
  EXPECT_EQ(CoinsByKind()[Kind::Play], (std::vector<double>{306, 305, 304})) << "as far as the old game: rotation";
}

// A copy cut off by a killed game is left under its temporary name; the next start removes it
// and nothing else in the folder.
TEST_F(SaveBackupsTest, AStartRemovesTheCopiesAKilledGameLeftUnfinished) {
  std::filesystem::create_directories(BackupFolder());
  for (const char* name : {"saves-20260101-000000.sqlite.part", "saves-20260101-000000.sqlite.part-journal",
                           "notes.part", "saves-20250101-000000.sqlite"}) {
    WriteBytes(BackupFolder() / name, "cut off");
  }
  auto engine = Start();
  for (const char* gone : {"saves-20260101-000000.sqlite.part", "saves-20260101-000000.sqlite.part-journal"}) {
    EXPECT_FALSE(std::filesystem::exists(BackupFolder() / gone)) << gone;
  }
  for (const char* stays : {"notes.part", "saves-20250101-000000.sqlite"}) {
    EXPECT_TRUE(std::filesystem::exists(BackupFolder() / stays)) << stays;
  }
}

}  // namespace
}  // namespace cacao
