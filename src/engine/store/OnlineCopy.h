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

// A new in-memory database holding all of `from`: a scratch copy that can be written to without
// touching any file. Nothing (and the reason in `error`) when the copy failed.
sqlite3* CopyIntoMemory(sqlite3* from, std::string& error);

// Opens a copy that nothing writes any more for reading only, leaving no lock or companion
// files beside it (a write-ahead-log database opened read-only the usual way would). A copy with
// a write-ahead log beside it (a save kept aside from a killed game) is read with its log, in
// memory: read alone, the file would be missing the last commits.
sqlite3* OpenCopyForReading(const std::filesystem::path& file, std::string& error);

}  // namespace cacao
