#pragma once
#include <filesystem>
#include <string>

struct sqlite3;

namespace cacao {

// SQLite's online backup: the whole of `from` copied into `to` page by page under the source's
// own lock, so the copy is one consistent state even of a save the game is writing (a plain
// file copy of a live database can catch it between a commit and its log). Returns an SQLite
// result code (SQLITE_OK when the copy is whole).
int OnlineCopy(sqlite3* from, sqlite3* to);

// Opens a database file with the given sqlite3_open_v2 flags; nothing (and the reason in
// `error`) when it cannot be opened.
sqlite3* OpenDatabase(const std::filesystem::path& file, int flags, std::string& error);

// Opens a copy that nothing writes any more for reading only, leaving no lock or companion
// files beside it (a write-ahead-log database opened read-only the usual way would).
sqlite3* OpenCopyForReading(const std::filesystem::path& file, std::string& error);

}  // namespace cacao
