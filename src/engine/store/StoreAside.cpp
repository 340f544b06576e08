#include "engine/store/StoreAside.h"

#include <sqlite3.h>

#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

// Local time, so the player recognises when the old save was put away.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::symlink_status(file, ec).type() != fs::file_type::not_found && !ec;
}

bool AnyExists(const fs::path& file) {
  return Exists(file) || Exists(WithSuffix(file, "-wal")) || Exists(WithSuffix(file, "-shm"));
}

fs::path FreeName(const fs::path& file, std::string_view tag) {
  const std::string base = file.filename().string() + "." + std::string(tag) + "-" + Timestamp();
  fs::path candidate = file.parent_path() / base;
  for (int n = 2; AnyExists(candidate); ++n) candidate = file.parent_path() / (base + "-" + std::to_string(n));
  return candidate;
}

// The write-ahead log goes first: left behind, it would be replayed into the fresh store that
// takes the old file's place and bring the old pages back.
bool MoveCompanions(const fs::path& file, const fs::path& target) {
  for (std::string_view companion : {"-wal", "-shm"}) {
    const fs::path from = WithSuffix(file, companion);
    if (!Exists(from)) continue;
    std::error_code ec;
    fs::rename(from, WithSuffix(target, companion), ec);
    if (ec) {
      Log::Error("Could not move ", from.string(), " aside: ", ec.message());
      return false;
    }
  }
  return true;
}

// A second name for a file: a hard link, or a byte copy where the folder takes no links.
bool LinkOrCopy(const fs::path& from, const fs::path& to, std::error_code& ec) {
  fs::create_hard_link(from, to, ec);
  if (!ec) return true;
  ec.clear();
  fs::copy_file(from, to, ec);
  return !ec;
}

}  // namespace

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

std::optional<fs::path> KeepStoreAsideAs(const fs::path& file, std::string_view tag, bool& failed) {
  failed = false;
  if (!AnyExists(file)) return std::nullopt;
  const fs::path target = FreeName(file, tag);
  if (!MoveCompanions(file, target)) {
    failed = true;
    return std::nullopt;
  }
  if (!Exists(file)) return std::nullopt;
  std::error_code ec;
  if (!LinkOrCopy(file, target, ec)) {
    Log::Error("Could not keep ", file.string(), " aside as ", target.string(), ": ", ec.message());
    failed = true;
    return std::nullopt;
  }
  return target;
}

std::optional<fs::path> MoveStoreAsideAs(const fs::path& file, std::string_view tag) {
  if (!Exists(file)) return std::nullopt;
  const fs::path target = FreeName(file, tag);
  if (!MoveCompanions(file, target)) return std::nullopt;
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    Log::Error("Could not move ", file.string(), " aside: ", ec.message());
    return std::nullopt;
  }
  return target;
}

std::optional<fs::path> KeepStoreAlsoAs(const fs::path& file, std::string_view tag) {
  if (!Exists(file)) return std::nullopt;
  const fs::path target = FreeName(file, tag);
  for (std::string_view companion : {"", "-wal", "-shm", "-journal"}) {
    const fs::path from = WithSuffix(file, companion);
    if (!Exists(from)) continue;
    const fs::path to = WithSuffix(target, companion);
    std::error_code ec;
    if (!LinkOrCopy(from, to, ec)) {
      Log::Error("Could not keep ", from.string(), " as ", to.string(), ": ", ec.message());
      for (std::string_view made : {"", "-wal", "-shm", "-journal"}) fs::remove(WithSuffix(target, made), ec);
      return std::nullopt;
    }
  }
  return target;
}

// A store left by a killed game still has its last commits in its write-ahead log (or an
// unfinished write in its journal); opening it folds them into the file, so the file alone is the
// whole store. A store that cannot be opened keeps its companions.
void FoldStoreCompanions(const fs::path& file) {
  if (!Exists(WithSuffix(file, "-wal")) && !Exists(WithSuffix(file, "-journal"))) return;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}

std::optional<fs::path> MoveStoreAside(const fs::path& file) { return MoveStoreAsideAs(file, "reset"); }

}  // namespace cacao
