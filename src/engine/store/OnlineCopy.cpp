/*
 * Copies one open SQLite database into another, and opens database files, giving the caller a
 * handle to close or null with the reason in the error text.
 */
#include "engine/store/OnlineCopy.h"

#include <sqlite3.h>

namespace cacao {

int OnlineCopy(sqlite3* from, sqlite3* to) {
  sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
  if (!copy) return sqlite3_extended_errcode(to);
  const int stepped = sqlite3_backup_step(copy, -1);  // all pages in one step: the save is small
  const int finished = sqlite3_backup_finish(copy);
  // Finishing does not report a step that was only busy or locked, so the step's own code is
  // checked first.
  if (stepped != SQLITE_DONE) return stepped == SQLITE_OK ? SQLITE_ERROR : stepped;
  return finished;
}

sqlite3* OpenDatabase(const std::filesystem::path& file, int flags, std::string& error) {
  sqlite3* db = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    return db;
  }
  // A failed open can still leave a handle, whose message must be read before closing frees it.
  error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  sqlite3_close(db);
  return nullptr;
}

sqlite3* OpenCopyForReading(const std::filesystem::path& file, std::string& error) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    // Left bare, these would end the path or start an escape in the URI; '#' becomes %23.
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  return OpenDatabase(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
}

}  // namespace cacao
