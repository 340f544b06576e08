#include "engine/store/SaveCheck.h"

#include <sqlite3.h>

#include <cstring>
#include <optional>
#include <set>

#include "engine/store/SettingsStore.h"

namespace cacao {
namespace {

// The first column of the first row of `sql`, as text; nothing when there is no row.
std::optional<std::string> FirstText(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::optional<std::string> answer;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    answer = text ? text : "";
  }
  sqlite3_finalize(statement);
  return answer;
}

std::string Integrity(sqlite3* db) {
  const std::optional<std::string> verdict = FirstText(db, "PRAGMA quick_check");
  if (!verdict) return std::string("it cannot be read (") + sqlite3_errmsg(db) + ")";
  return *verdict == "ok" ? std::string() : "it fails its integrity check (" + *verdict + ")";
}

std::string Version(sqlite3* db) {
  const std::optional<std::string> text = FirstText(db, "PRAGMA user_version");
  const long long version = text ? std::stoll(*text) : -1;
  if (version < 0) return "its save version " + (text ? *text : std::string("?")) + " is none the game ever wrote";
  if (version > SettingsStore::kSchemaVersion) {
    return "it was written by a newer version of the game (save version " + *text + ", this game reads up to " +
           std::to_string(SettingsStore::kSchemaVersion) + ")";
  }
  return {};
}

// The table the store reads and writes: a real table keyed by `key`, with `type` and `value`,
// and no other column a save would have to fill.
std::string Shape(sqlite3* db) {
  const std::optional<std::string> kind = FirstText(db, "SELECT type FROM sqlite_schema WHERE name = 'prefs'");
  if (!kind) return "it has no prefs table";
  if (*kind != "table") return "its prefs is a " + *kind + ", not a table";
  if (const auto trigger = FirstText(db, "SELECT name FROM sqlite_schema WHERE type = 'trigger'")) {
    return "it holds a trigger (" + *trigger + ") the game never makes";
  }
  sqlite3_stmt* columns = nullptr;
  std::set<std::string> seen;
  std::string problem;
  if (sqlite3_prepare_v2(db, "SELECT name, \"notnull\", dflt_value IS NULL, pk FROM pragma_table_info('prefs')", -1,
                         &columns, nullptr) != SQLITE_OK) {
    return std::string("its prefs table cannot be read (") + sqlite3_errmsg(db) + ")";
  }
  while (problem.empty() && sqlite3_step(columns) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
    const std::string name = text ? text : "";
    const bool mustBeFilled = sqlite3_column_int(columns, 1) != 0 && sqlite3_column_int(columns, 2) != 0;
    const bool keyed = sqlite3_column_int(columns, 3) != 0;
    seen.insert(name);
    if (keyed != (name == "key"))
      problem = "its prefs table is not keyed by key alone";
    else if (mustBeFilled && name != "key" && name != "type" && name != "value")
      problem = "its prefs table has a column " + name + " the game does not fill";
  }
  sqlite3_finalize(columns);
  if (!problem.empty()) return problem;
  for (const char* needed : {"key", "type", "value"}) {
    if (!seen.count(needed)) return std::string("its prefs table has no column ") + needed;
  }
  if (const auto twice = FirstText(db, "SELECT key FROM prefs GROUP BY key HAVING count(*) > 1 LIMIT 1")) {
    return "its prefs table holds the key " + *twice + " twice";
  }
  return {};
}

int Step(sqlite3* db, const char* sql, const char* key, int type) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    if (type > 0) {
      sqlite3_bind_int(statement, 2, type);
      sqlite3_bind_int(statement, 3, 1);
    }
    code = sqlite3_step(statement);
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return code;
}

// A save's own statements, each way a save uses them (a new key, a changed key, a deleted key,
// all keys at once), in a transaction that is rolled back.
std::string TrialWrite(sqlite3* db) {
  constexpr const char* kKey = "cacaoworks.trial";
  int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = Step(db, SettingsStore::kUpsertSql, kKey, 1);
  if (code == SQLITE_OK) code = Step(db, SettingsStore::kUpsertSql, kKey, 2);
  if (code == SQLITE_OK) code = Step(db, SettingsStore::kEraseSql, kKey, 0);
  if (code == SQLITE_OK) code = sqlite3_exec(db, SettingsStore::kEraseAllSql, nullptr, nullptr, nullptr);
  const std::string reason = code == SQLITE_OK ? std::string() : sqlite3_errmsg(db);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return reason.empty() ? reason : "the game could not save into it (" + reason + ")";
}

}  // namespace

std::string SaveCheck::Problem(sqlite3* db) {
  for (std::string (*check)(sqlite3*) : {&Integrity, &Version, &Shape, &TrialWrite}) {
    std::string problem = check(db);
    if (!problem.empty()) return problem;
  }
  return {};
}

std::string SaveCheck::ProblemOfScratchFile(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string problem;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    problem = std::string("it cannot be opened (") + (db ? sqlite3_errmsg(db) : "no memory") + ")";
  } else {
    problem = Problem(db);
  }
  sqlite3_close(db);
  return problem;
}

}  // namespace cacao
