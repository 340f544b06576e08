#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolderSync.h"
#include "engine/store/OnlineCopy.h"
#include "engine/store/StoreAside.h"
#include "engine/time/Time.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

// Durability: WAL with synchronous=NORMAL. A commit appends its pages to the write-ahead log with a
// plain write(); it is then in the operating system's cache, so a killed game (SIGKILL, crash, task
// manager) keeps every save that returned true. Only an operating-system crash or power loss can drop
// the last few commits, and even then the database stays consistent, because checkpoints sync. That
// is the trade the game wants: a save on every coin change must cost microseconds, not an fsync.
// The game holds its save alone (exclusive locking, set before WAL so no shared-memory index is made):
// no lock calls per save, and a second copy of the game cannot write the same save behind its back.
constexpr const char* kSetup =
    "PRAGMA locking_mode=EXCLUSIVE;"
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID;";

// Errors of the surroundings (locked, no space, no permission) rather than of the file's contents:
// the file is fine and must stay where it is.
bool IsSurroundingsError(int code) {
  switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

// Runs a prepared statement to its end and makes it ready for the next use.
int StepToEnd(sqlite3_stmt* statement) {
  int code = sqlite3_step(statement);
  while (code == SQLITE_ROW) code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code;
}

// Floats are kept as REAL amounts, which hold every float exactly (infinities included). SQLite
// keeps a NaN REAL as NULL, so a NaN alone is kept as its 32 bits in an integer, payload and all;
// saves of the first layout kept every float so.
std::int64_t FloatBits(float value) { return BitCast<std::uint32_t>(value); }
float BitsFloat(std::int64_t bits) { return BitCast<float>(static_cast<std::uint32_t>(bits)); }

int ReadUserVersion(sqlite3* db, int& version) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
    code = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return code;
}

// The save version in the database file's own header (a big-endian integer at byte 60), read
// without SQLite so nothing in or beside the file changes; nothing when the file is no database.
std::optional<int> HeaderVersion(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char header[100] = {};
  if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) return std::nullopt;
  std::uint32_t version = 0;
  for (int i = 60; i < 64; ++i) version = (version << 8) | static_cast<unsigned char>(header[i]);
  return static_cast<int>(version);
}

// Version 1 to 2: floats from their 32 bits to REAL amounts a person reading the save can
// understand. Every float is exactly a double; a NaN keeps its bits.
int MigrateFloatsToReal(sqlite3* db) {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* update = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE type = 2 AND typeof(value) = 'integer'", -1,
                                &select, nullptr);
  if (code == SQLITE_OK)
    code = sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?2 WHERE key = ?1", -1, &update, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
    code = SQLITE_OK;  // a row read is no error: the next step decides
    const float value = BitsFloat(sqlite3_column_int64(select, 1));
    if (std::isnan(value)) continue;  // stays as its bits, payload and all
    sqlite3_bind_value(update, 1, sqlite3_column_value(select, 0));
    sqlite3_bind_double(update, 2, static_cast<double>(value));
    code = StepToEnd(update);
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  if (code == SQLITE_DONE) code = SQLITE_OK;
  sqlite3_finalize(select);
  sqlite3_finalize(update);
  return code;
}

// Version 2 to 3: a save from before the seasons plays its first season with no golden beans.
// Its sales were never counted: the mark "SeasonSalesUncounted" asks the game to count them
// once from what the save shows (the levels' prices and the coins), which only the game's
// tables can tell (not in a save that counts its seasons already). A save without progress (no
// coins stored) stays empty, as a fresh one is.
int WriteFirstSeason(sqlite3* db) {
  return sqlite3_exec(
      db,
      "INSERT OR IGNORE INTO prefs(key, type, value) SELECT 'SeasonSalesUncounted', 1, 1"
      " WHERE EXISTS (SELECT 1 FROM prefs WHERE key = 'GameCoin')"
      " AND NOT EXISTS (SELECT 1 FROM prefs WHERE key = 'Season');"
      "INSERT OR IGNORE INTO prefs(key, type, value) SELECT k, t, v FROM (SELECT 'Season' AS k, 1 AS t,"
      " 1 AS v UNION ALL SELECT 'GoldenBeans', 1, 0 UNION ALL SELECT 'SeasonSales', 2, 0.0"
      " UNION ALL SELECT 'LifetimeSales', 2, 0.0) WHERE EXISTS (SELECT 1 FROM prefs WHERE key = 'GameCoin')",
      nullptr, nullptr, nullptr);
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) { dirty_.reserve(256); }

SettingsStore::~SettingsStore() { Disconnect(); }

// A store for the file, its folder made first; none when the folder cannot be made.
std::unique_ptr<SettingsStore> SettingsStore::InFolder(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error("Cannot create the save folder ", file.parent_path().string(), ": ", ec.message());
    return nullptr;
  }
  return std::unique_ptr<SettingsStore>(new SettingsStore(file));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenReadable(const fs::path& file, bool& unreadable) {
  unreadable = false;
  std::unique_ptr<SettingsStore> store = InFolder(file);
  if (!store) return nullptr;
  const ConnectResult result = store->Connect();
  unreadable = result == ConnectResult::Corrupt;
  if (result != ConnectResult::Ok) return nullptr;
  return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& file) {
  std::unique_ptr<SettingsStore> store = InFolder(file);
  if (!store) return nullptr;
  ConnectResult result = store->Connect();
  if (result == ConnectResult::Corrupt) {
    store->Disconnect();
    store->entries_.clear();
    store->movedAside_ = MoveStoreAsideAs(file, "corrupt");
    if (!store->movedAside_) return nullptr;
    Log::Warning("The save could not be read and was kept as ", store->movedAside_->string(),
                 "; a fresh save was started");
    result = store->Connect();
  }
  if (result != ConnectResult::Ok) return nullptr;
  return store;
}

void SettingsStore::ReportNewerVersion(int version) {
  newerVersion_ = true;
  Log::Error("Save store ", file_.string(), " was written by a newer version of the game (save version ", version,
             ", this game reads up to ", kSchemaVersion, "); it is left untouched");
}

void SettingsStore::ReportImpossibleVersion(int version) const {
  Log::Warning("Save store ", file_.string(), " says it is of save version ", version,
               ", which no version of the game writes");
}

SettingsStore::ConnectResult SettingsStore::Connect() {
  // A save of a newer game is refused before anything is opened for writing: the setup below
  // would switch its journal and add to its tables, and the newer game could no longer trust it.
  // One of a version no game writes is kept aside as it is, for the same reason.
  if (const std::optional<int> version = HeaderVersion(file_); version && *version > kSchemaVersion) {
    ReportNewerVersion(*version);
    return ConnectResult::Failed;
  } else if (version && *version < 0) {
    ReportImpossibleVersion(*version);
    return ConnectResult::Corrupt;
  }
  const int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return Fail("open", code);
  sqlite3_extended_result_codes(db_, 1);
  int error = ConfigureAndCheck();
  if (error == SQLITE_OK) error = Migrate();
  if (newerVersion_) {
    Disconnect();
    return ConnectResult::Failed;
  }
  if (error == SQLITE_OK) error = LoadRows();
  if (error != SQLITE_OK) return Fail("read", error);
  if (!PrepareStatements()) return Fail("prepare", sqlite3_extended_errcode(db_));
  return ConnectResult::Ok;
}

SettingsStore::ConnectResult SettingsStore::Fail(std::string_view what, int code) {
  const bool surroundings = IsSurroundingsError(code);
  const LogLevel level = surroundings ? LogLevel::Error : LogLevel::Warning;
  const bool readOnly = (code & 0xff) == SQLITE_READONLY || (db_ && sqlite3_db_readonly(db_, "main") == 1);
  Log::Write(level, "Save store " + file_.string() + ": cannot " + std::string(what) + ": " +
                        (readOnly ? std::string("the save is read-only (its file or folder cannot be written)")
                                  : std::string(db_ && sqlite3_extended_errcode(db_) == code ? sqlite3_errmsg(db_)
                                                                                             : sqlite3_errstr(code))));
  // Closing would otherwise fold (and delete) the write-ahead log into a file that is about to be
  // kept aside as it was.
  if (db_ && !surroundings) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Disconnect();
  return surroundings ? ConnectResult::Failed : ConnectResult::Corrupt;
}

// Returns an SQLite result code; a quick_check that finds damage counts as SQLITE_CORRUPT.
int SettingsStore::ConfigureAndCheck() {
  int code = sqlite3_exec(db_, kSetup, nullptr, nullptr, nullptr);
  sqlite3_stmt* check = nullptr;
  if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_step(check);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (code == SQLITE_ROW) code = verdict && std::strcmp(verdict, "ok") == 0 ? SQLITE_OK : SQLITE_CORRUPT;
    if (code == SQLITE_CORRUPT) Log::Warning("Save store ", file_.string(), " fails its integrity check");
  }
  sqlite3_finalize(check);
  return code;
}

// Brings a save of an older layout up to this one, one step at a time, each step and the new
// version in one transaction; a save of a newer layout is refused untouched (this game would
// misread it). Returns an SQLite result code.
int SettingsStore::Migrate() {
  int version = 0;
  int code = ReadUserVersion(db_, version);
  if (code != SQLITE_OK) return code;
  if (version > kSchemaVersion) {
    ReportNewerVersion(version);
    return SQLITE_OK;
  }
  if (version < 0) {
    ReportImpossibleVersion(version);
    return SQLITE_CORRUPT;
  }
  if (version == 0) version = 1;  // the first layout never wrote a version
  using Step = int (*)(sqlite3*);
  // steps[v - 1] upgrades a save of version v to v + 1
  static constexpr Step kSteps[] = {&MigrateFloatsToReal, &WriteFirstSeason};
  static_assert(std::size(kSteps) == kSchemaVersion - 1);
  for (; version < kSchemaVersion; ++version) {
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(db_);
    code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = kSteps[version - 1](db_);
    if (code == SQLITE_OK) {
      const std::string set = "PRAGMA user_version = " + std::to_string(version + 1);
      code = sqlite3_exec(db_, set.c_str(), nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return code;
    }
    // Said only when the step changed the save: a fresh save passes every step with nothing to do.
    if (sqlite3_total_changes64(db_) > changesBefore) {
      Log::Info("Save store ", file_.string(), " upgraded to save version ", version + 1);
    }
  }
  return SQLITE_OK;
}

// Returns an SQLite result code; a table of another shape fails here and counts as unreadable.
int SettingsStore::LoadRows() {
  sqlite3_stmt* select = nullptr;
  int code = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
  if (code != SQLITE_OK) return code;
  while ((code = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    const std::string_view name(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    Entry entry;
    if (key && ReadValue(select, entry)) {
      entries_.insert_or_assign(std::string(name), std::move(entry));
    } else {
      Log::Warning("Save store ", file_.string(), ": the saved \"", name,
                   "\" is not a value of its kind; it counts as its default");
    }
  }
  sqlite3_finalize(select);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Reads the type and value columns of one row; false for a row this game did not write: a
// storage type that does not match the kind (NULL, text or a blob for a number, a fraction for
// an integer), or an integer too big for an int.
bool SettingsStore::ReadValue(sqlite3_stmt* row, Entry& entry) {
  const int type = sqlite3_column_int(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  entry.present = true;
  if (type == static_cast<int>(ValueType::Int)) {
    const std::int64_t number = sqlite3_column_int64(row, 2);
    entry.type = ValueType::Int;
    entry.intValue = static_cast<int>(number);
    return storage == SQLITE_INTEGER && number == entry.intValue;
  }
  if (type == static_cast<int>(ValueType::Float)) {
    entry.type = ValueType::Float;
    if (storage == SQLITE_INTEGER) {  // a NaN's bits
      const std::int64_t bits = sqlite3_column_int64(row, 2);
      entry.floatValue = BitsFloat(bits);
      return bits >= 0 && bits <= std::numeric_limits<std::uint32_t>::max();
    }
    const double amount = sqlite3_column_double(row, 2);
    // A double beyond a float's range is not one this game wrote (it writes floats, infinities included).
    const bool fits = !std::isfinite(amount) || std::fabs(amount) <= std::numeric_limits<float>::max();
    entry.floatValue = fits ? static_cast<float>(amount) : 0.0f;
    return storage == SQLITE_FLOAT && fits;
  }
  if (type == static_cast<int>(ValueType::String)) {
    entry.type = ValueType::String;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    if (text) entry.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
    return storage == SQLITE_TEXT;
  }
  return false;
}

bool SettingsStore::PrepareStatements() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"}, {&rollback_, "ROLLBACK"},
      {&upsert_, kUpsertSql},       {&erase_, kEraseSql}, {&eraseAll_, kEraseAllSql},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) return false;
  }
  return true;
}

void SettingsStore::Disconnect() {
  for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

const SettingsStore::Entry* SettingsStore::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found != entries_.end() && found->second.present ? &found->second : nullptr;
}

// The entry when it holds `type`; a present entry of another kind is said once per key.
const SettingsStore::Entry* SettingsStore::FindAs(std::string_view key, ValueType type) const {
  const Entry* entry = Find(key);
  if (!entry || entry->type == type) return entry;
  if (std::find(reportedTypes_.begin(), reportedTypes_.end(), key) == reportedTypes_.end()) {
    reportedTypes_.emplace_back(key);
    Log::Warning("Save store ", file_.string(), ": \"", key,
                 "\" holds another kind of value than it is read as; "
                 "it counts as its default");
  }
  return nullptr;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const Entry* entry = FindAs(key, ValueType::Int);
  return entry ? entry->intValue : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const Entry* entry = FindAs(key, ValueType::Float);
  return entry ? entry->floatValue : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Entry* entry = FindAs(key, ValueType::String);
  return std::string(entry ? std::string_view(entry->text) : defaultValue);
}

std::string_view SettingsStore::GetStringView(std::string_view key, std::string_view defaultValue) const {
  const Entry* entry = FindAs(key, ValueType::String);
  return entry ? std::string_view(entry->text) : defaultValue;
}

bool SettingsStore::StringEquals(std::string_view key, std::string_view value, std::string_view defaultValue) const {
  const Entry* entry = Find(key);
  return (entry && entry->type == ValueType::String ? std::string_view(entry->text) : defaultValue) == value;
}

bool SettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<SettingsStore::ValueType> SettingsStore::TypeOf(std::string_view key) const {
  const Entry* entry = Find(key);
  if (entry == nullptr) return std::nullopt;
  return entry->type;
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : entries_) {
    if (entry.present) keys.push_back(key);
  }
  return keys;
}

// A key already known (even one deleted since the last save) is changed in place, so setting it
// allocates nothing.
SettingsStore::Entry& SettingsStore::Touch(std::string_view key, ValueType type) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(std::string(key), Entry{}).first;
  Entry& entry = found->second;
  entry.type = type;
  entry.present = true;
  if (type != ValueType::String) entry.text.clear();
  if (!entry.dirty) {
    entry.dirty = true;
    dirty_.push_back(found);
  }
  return entry;
}

void SettingsStore::SetInt(std::string_view key, int value) { Touch(key, ValueType::Int).intValue = value; }

void SettingsStore::SetFloat(std::string_view key, float value) { Touch(key, ValueType::Float).floatValue = value; }

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Touch(key, ValueType::String).text.assign(value);
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.present) return;
  found->second.present = false;
  if (!found->second.dirty) {
    found->second.dirty = true;
    dirty_.push_back(found);
  }
}

void SettingsStore::DeleteAll() {
  dirty_.clear();
  entries_.clear();
  clearAll_ = true;
}

bool SettingsStore::Save() {
  if (!HasUnsavedChanges()) {
    rowsWrittenByLastSave_ = 0;
    return true;
  }
  if (db_) WriteAgainIfGone();
  const sqlite3_int64 changesBefore = db_ ? sqlite3_total_changes64(db_) : 0;
  if (!db_ || !TryWriteChanges()) {
    ReportFailedSave();
    return false;
  }
  rowsWrittenByLastSave_ = sqlite3_total_changes64(db_) - changesBefore;
  FinishSave();
  DataFolderSync::Request();
  return true;
}

// A data folder deleted under the running game leaves the open database writing into a file
// no folder holds any more: every save would seem to succeed and the next start find nothing.
// The save notices, makes the folder again and writes the whole store into a new file.
void SettingsStore::WriteAgainIfGone() {
  std::error_code ec;
  if (fs::exists(file_, ec) || ec) return;
  Log::Warning(
      "Save store ", file_.string(),
      " is gone from the disk (was its folder deleted?): the folder is made again and the whole save written anew");
  Disconnect();
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec || Connect() != ConnectResult::Ok) return;  // the save that follows fails and says so
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.dirty) continue;
    entry->second.dirty = true;
    dirty_.push_back(entry);
  }
}

int SettingsStore::CopyTo(sqlite3* to) const { return db_ ? OnlineCopy(db_, to) : SQLITE_MISUSE; }

// A commit that fails is rolled back and tried once more after a checkpoint that folds the
// write-ahead log into the database and empties it: on a full disk the log's pages are the space
// the commit needs, and without it the log would keep what no save acknowledged.
bool SettingsStore::TryWriteChanges() {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (WriteChanges()) return true;
    if (!sqlite3_get_autocommit(db_)) StepToEnd(rollback_);
    if (attempt == 0) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  return false;
}

bool SettingsStore::WriteChanges() {
  if (StepToEnd(begin_) != SQLITE_DONE) return false;
  if (clearAll_ && StepToEnd(eraseAll_) != SQLITE_DONE) return false;
  for (const Entries::iterator& changed : dirty_) {
    if (!WriteEntry(changed->first, changed->second)) return false;
  }
  return StepToEnd(commit_) == SQLITE_DONE;
}

// Keys and texts are bound without a copy: they live in entries_ until the statement is reset.
bool SettingsStore::WriteEntry(const std::string& key, const Entry& entry) {
  sqlite3_stmt* statement = entry.present ? upsert_ : erase_;
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (entry.present) {
    sqlite3_bind_int(statement, 2, static_cast<int>(entry.type));
    switch (entry.type) {
      case ValueType::Int:
        sqlite3_bind_int(statement, 3, entry.intValue);
        break;
      case ValueType::Float:
        if (std::isnan(entry.floatValue))
          sqlite3_bind_int64(statement, 3, FloatBits(entry.floatValue));
        else
          sqlite3_bind_double(statement, 3, static_cast<double>(entry.floatValue));
        break;
      case ValueType::String:
        sqlite3_bind_text(statement, 3, entry.text.data(), static_cast<int>(entry.text.size()), SQLITE_STATIC);
        break;
    }
  }
  return StepToEnd(statement) == SQLITE_DONE;
}

void SettingsStore::FinishSave() {
  for (const Entries::iterator& changed : dirty_) {
    changed->second.dirty = false;
    if (!changed->second.present) entries_.erase(changed);
  }
  dirty_.clear();
  clearAll_ = false;
  if (failedSaves_ > 0) Log::Info("Save store ", file_.string(), " saved again after ", failedSaves_, " failed saves");
  failedSaves_ = 0;
}

// The first failure of a run of them is an error; while saving keeps failing (a full disk, where
// every coin asks for a save) it is said again once a real minute with the count so far, so the
// log says how long it lasted without filling with the same line.
void SettingsStore::ReportFailedSave() {
  const std::string reason = db_ ? sqlite3_errmsg(db_) : "the store is closed";
  const double now = Time::clock().unscaledTime;
  const bool first = failedSaves_ == 0;
  ++failedSaves_;
  if (first) {
    lastFailureReport_ = now;
    Log::Error("Save store ", file_.string(), ": save failed (", reason,
               "); the changes are kept and saved again next time");
  } else if (now < lastFailureReport_ || now - lastFailureReport_ >= kFailureReportSeconds) {
    lastFailureReport_ = now;
    Log::Warning("Save store ", file_.string(), ": save failed (", reason, ") ", failedSaves_,
                 " times in a row; the changes are kept and saved again next time");
  }
}

}  // namespace cacao
