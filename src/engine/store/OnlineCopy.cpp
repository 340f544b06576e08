#include "engine/store/OnlineCopy.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <system_error>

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

sqlite3* CopyIntoMemory(sqlite3* from, std::string& error) {
  sqlite3* memory = OpenDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
  if (!memory) return nullptr;
  // An in-memory database takes a copy only of its own page size.
  sqlite3_stmt* size = nullptr;
  int pageSize = 0;
  if (sqlite3_prepare_v2(from, "PRAGMA main.page_size", -1, &size, nullptr) == SQLITE_OK &&
      sqlite3_step(size) == SQLITE_ROW) {
    pageSize = sqlite3_column_int(size, 0);
  }
  sqlite3_finalize(size);
  const std::string setSize = "PRAGMA page_size = " + std::to_string(pageSize);
  int code = pageSize > 0 ? sqlite3_exec(memory, setSize.c_str(), nullptr, nullptr, nullptr) : SQLITE_OK;
  if (code == SQLITE_OK) code = OnlineCopy(from, memory);
  if (code == SQLITE_OK) return memory;
  error = sqlite3_errstr(code);
  sqlite3_close(memory);
  return nullptr;
}

namespace {

namespace fs = std::filesystem;

// A database whose write-ahead log still holds its last commits (the game was killed before it
// folded the log in): the file alone is an older state, so the pair is copied to a scratch
// folder, opened there the usual way (which reads the log), and taken into memory. The file and
// its log stay exactly as they were.
sqlite3* OpenWithItsLog(const fs::path& file, const fs::path& log, std::string& error) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "cacaoworks-read-XXXXXX").string();
  if (ec || !mkdtemp(pattern.data())) {
    error = "its write-ahead log " + log.string() + " could not be read (no scratch folder)";
    return nullptr;
  }
  const fs::path scratch(pattern);
  const fs::path copy = scratch / "copy.sqlite";
  fs::copy_file(file, copy, ec);
  if (!ec) fs::copy_file(log, copy.string() + "-wal", ec);
  sqlite3* memory = nullptr;
  if (ec) {
    error = "its write-ahead log " + log.string() + " could not be copied: " + ec.message();
  } else if (sqlite3* opened = OpenDatabase(copy, SQLITE_OPEN_READWRITE, error)) {
    memory = CopyIntoMemory(opened, error);
    if (!memory) error = "it could not be read with its write-ahead log " + log.string() + ": " + error;
    sqlite3_close(opened);
  }
  fs::remove_all(scratch, ec);
  return memory;
}

}  // namespace

sqlite3* OpenCopyForReading(const std::filesystem::path& file, std::string& error) {
  fs::path log = file;
  log += "-wal";
  std::error_code ec;
  if (fs::is_regular_file(log, ec) && fs::file_size(log, ec) > 0 && !ec) return OpenWithItsLog(file, log, error);
  std::string uri = "file:";
  for (const char c : file.string()) {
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
