#include "engine/store/SaveBackups.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <regex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolderSync.h"
#include "engine/store/OnlineCopy.h"
#include "engine/store/SaveCheck.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/SystemClock.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartSuffix = ".part";
constexpr const char* kKindNames[] = {"start", "play", "daily", "player", "other"};

// Until it is renamed, the file under the temporary name is no copy at all, so it is written
// without a sync per step (each one a disk flush on the game's thread): the record's commit
// flushes the whole file once, before the rename makes it a copy.
constexpr const char* kBeforeCopy = "PRAGMA synchronous=OFF;";
// A copy keeps the rollback journal, not the live save's write-ahead log: it is one file that
// opens read-only, and the record of why and when it was made lives inside it.
std::string MarkCopy(const char* kind, std::int64_t made) {
  return "PRAGMA journal_mode=DELETE;"
         "PRAGMA journal_mode=MEMORY;"
         "PRAGMA synchronous=FULL;"
         "BEGIN;"
         "CREATE TABLE IF NOT EXISTS backup_info(kind TEXT NOT NULL, made INTEGER NOT NULL);"
         "DELETE FROM backup_info;"
         "INSERT INTO backup_info VALUES('" +
         std::string(kind) + "', " + std::to_string(made) +
         ");"
         "COMMIT;";
}

struct Database {
  sqlite3* db = nullptr;
  ~Database() { sqlite3_close(db); }
};

std::string LocalTime(std::int64_t made, const char* format) {
  const std::time_t when = static_cast<std::time_t>(made);
  std::tm local{};
  localtime_r(&when, &local);
  char text[64];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

constexpr const char* kNameFormat = "saves-%Y%m%d-%H%M%S.sqlite";

std::string NameFor(std::int64_t made) { return LocalTime(made, kNameFormat); }

// The time a copy's name says, for copies with no record inside.
std::int64_t TimeFromName(const std::string& name) {
  std::tm local{};
  if (!strptime(name.c_str(), kNameFormat, &local)) return 0;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

bool IsBackupName(const std::string& name) {
  static const std::regex pattern(R"(saves-\d{8}-\d{6}\.sqlite)");
  return std::regex_match(name, pattern);
}

SaveBackups::Kind KindNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kKindNames); ++i) {
    if (name == kKindNames[i]) return static_cast<SaveBackups::Kind>(i);
  }
  return SaveBackups::Kind::Other;
}

int Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// Reads the record a copy keeps of itself; a copy without one is a hand-placed file.
SaveBackups::Backup Describe(const fs::path& file) {
  SaveBackups::Backup backup{file, SaveBackups::Kind::Other, TimeFromName(file.filename().string())};
  std::string error;
  Database copy{OpenCopyForReading(file, error)};
  sqlite3_stmt* read = nullptr;
  if (copy.db && sqlite3_prepare_v2(copy.db, "SELECT kind, made FROM backup_info", -1, &read, nullptr) == SQLITE_OK &&
      sqlite3_step(read) == SQLITE_ROW) {
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    backup.kind = KindNamed(kind ? kind : "");
    backup.made = sqlite3_column_int64(read, 1);
  }
  sqlite3_finalize(read);
  return backup;
}

bool Newer(const SaveBackups::Backup& a, const SaveBackups::Backup& b) {
  return a.made != b.made ? a.made > b.made : a.file.filename() > b.file.filename();
}

}  // namespace

SaveBackups::SaveBackups(SettingsStore& store, fs::path folder) : store_(store), folder_(std::move(folder)) {
  RemoveUnfinishedCopies();
}

// A copy still under its temporary name when the game starts was cut off by a killed game: it is
// no copy, and nothing else would ever remove it.
void SaveBackups::RemoveUnfinishedCopies() const {
  std::error_code ec;
  std::vector<fs::path> unfinished;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("saves-") &&
        (name.ends_with(kPartSuffix) || name.ends_with(std::string(kPartSuffix) + "-journal"))) {
      unfinished.push_back(it->path());
    }
  }
  for (const fs::path& file : unfinished) {
    std::error_code removed;
    if (fs::remove(file, removed)) Log::Info("Removed the unfinished backup ", file.string());
  }
}

const char* SaveBackups::KindName(Kind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::string SaveBackups::TimeText(std::int64_t made) { return LocalTime(made, "%Y-%m-%d %H:%M:%S"); }

// Two copies in the same second (the start's and the day's) take the next free second.
fs::path SaveBackups::FreeName(std::int64_t& made) const {
  std::error_code ec;
  while (fs::exists(folder_ / NameFor(made), ec)) ++made;
  return folder_ / NameFor(made);
}

std::optional<SaveBackups::Backup> SaveBackups::MakeNow(Kind kind) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  Backup backup{{}, kind, SystemClock::WallSeconds()};
  backup.file = FreeName(backup.made);
  fs::path part = backup.file;
  part += kPartSuffix;
  fs::remove(part, ec);
  std::string error;
  int code = SQLITE_CANTOPEN;
  if (Database copy{OpenDatabase(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)}; copy.db) {
    code = Exec(copy.db, kBeforeCopy);
    if (code == SQLITE_OK) code = store_.CopyTo(copy.db);
    if (code == SQLITE_OK) code = Exec(copy.db, MarkCopy(KindName(kind), backup.made));
    if (code != SQLITE_OK) error = sqlite3_errmsg(copy.db);
  }
  if (code == SQLITE_OK) fs::rename(part, backup.file, ec);
  if (code != SQLITE_OK || ec) {
    Log::Warning("Could not back the save up to ", backup.file.string(), ": ", ec ? ec.message() : error);
    fs::remove(part, ec);
    return std::nullopt;
  }
  Log::Info("Save backed up (", KindName(kind), ") to ", backup.file.string());
  Prune(backup);
  // A copy is a copy only once it lasts: in the browser that is IndexedDB's, as for a save.
  DataFolderSync::Request();
  return backup;
}

// Only copies of the same kind make room for each other. Going back from the copy just made (the
// save in place), each copy played further than every newer one is the last copy of an earlier,
// richer save: it stays out of the rotation until the save in place is played as far.
void SaveBackups::Prune(const Backup& made) const {
  std::vector<Backup> all = List();
  std::vector<bool> apart(all.size(), false);
  if (progress_) {
    double furthest = progress_(Numbers(made.file));
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].file == made.file || !Newer(made, all[i])) continue;
      const double progress = progress_(Numbers(all[i].file));
      if (progress > furthest) {
        apart[i] = true;
        furthest = progress;
      }
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].kind != made.kind || apart[i] || ++kept <= static_cast<std::size_t>(kKeptPerKind)) continue;
    std::error_code ec;
    fs::remove(all[i].file, ec);
    if (ec) Log::Warning("Could not remove the old backup ", all[i].file.string(), ": ", ec.message());
  }
}

std::optional<SaveBackups::Backup> SaveBackups::Newest() const {
  std::vector<Backup> all = List();
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::vector<SaveBackups::Backup> SaveBackups::ListIn(const fs::path& folder) {
  std::vector<Backup> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && IsBackupName(it->path().filename().string())) found.push_back(Describe(it->path()));
  }
  std::sort(found.begin(), found.end(), Newer);
  return found;
}

bool SaveBackups::IsGood(const fs::path& file) { return WhyNotGood(file).empty(); }

// Checked on a copy in memory: the trial write must not touch the file, and a copy opened for
// reading could not take it.
std::string SaveBackups::WhyNotGood(const fs::path& file) {
  std::string error;
  Database copy{OpenCopyForReading(file, error)};
  Database scratch{copy.db ? CopyIntoMemory(copy.db, error) : nullptr};
  if (!scratch.db) return "it cannot be read (" + error + ")";
  return SaveCheck::Problem(scratch.db);
}

std::optional<SaveBackups::Backup> SaveBackups::NewestGood(const fs::path& folder) {
  for (Backup& backup : ListIn(folder)) {
    if (IsGood(backup.file)) return std::move(backup);
    Log::Warning("The backup ", backup.file.string(), " does not read as a whole save; it is passed over");
  }
  return std::nullopt;
}

bool SaveBackups::RestoreInto(const Backup& backup, const fs::path& saveFile, std::string& error) {
  Database from{OpenCopyForReading(backup.file, error)};
  if (!from.db) return false;
  Database to{OpenDatabase(saveFile, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)};
  if (!to.db) return false;
  // The restored save is the player's again, not a copy: its record goes.
  int code = OnlineCopy(from.db, to.db);
  if (code == SQLITE_OK) code = Exec(to.db, "DROP TABLE IF EXISTS backup_info");
  if (code != SQLITE_OK) error = sqlite3_errmsg(to.db);
  if (code == SQLITE_OK) DataFolderSync::Request();
  return code == SQLITE_OK;
}

std::map<std::string, double, std::less<>> SaveBackups::Numbers(const fs::path& file) {
  std::map<std::string, double, std::less<>> numbers;
  std::string error;
  Database copy{OpenCopyForReading(file, error)};
  sqlite3_stmt* read = nullptr;
  if (!copy.db || sqlite3_prepare_v2(copy.db,
                                     "SELECT key, value FROM prefs WHERE (type = 1 AND typeof(value) = 'integer')"
                                     " OR (type = 2 AND typeof(value) = 'real')",
                                     -1, &read, nullptr) != SQLITE_OK) {
    sqlite3_finalize(read);
    return numbers;
  }
  while (sqlite3_step(read) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    if (key) numbers.emplace(key, sqlite3_column_double(read, 1));
  }
  sqlite3_finalize(read);
  return numbers;
}

}  // namespace cacao
