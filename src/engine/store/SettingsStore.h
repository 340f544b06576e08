#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace cacao {

// The player's saved progress: typed keys held in memory, written to one SQLite database only when
// the game asks for a save. Reads never touch the disk; a save is one transaction with exactly the
// keys that changed since the last save. Only the main thread uses it.
class SettingsStore {
 public:
  // How a value is kept, as written in the database's `type` column.
  enum class ValueType : std::int8_t { Int = 1, Float = 2, String = 3 };
  // The layout of the save file, kept in the file's header (PRAGMA user_version; 0 in files of
  // the first layout). 1: floats as their 32 bits in an integer. 2: floats as REAL amounts.
  // 3: the seasons' counts written out (a save from before the seasons is its first season).
  static constexpr int kSchemaVersion = 3;
  // What a save runs for each key it writes or deletes; a copy is tried with the same statements
  // before it may become the save.
  static constexpr const char* kUpsertSql =
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
  static constexpr const char* kEraseSql = "DELETE FROM prefs WHERE key = ?1";
  static constexpr const char* kEraseAllSql = "DELETE FROM prefs";

  // Opens or creates the store file (parent folder created). A corrupt/unreadable database is moved
  // aside next to it with a timestamped name (never deleted), a fresh store is started, and movedAside()
  // tells where the old file was kept. Returns nothing (logged) when no store can be opened at all, e.g.
  // the folder cannot be created or a corrupt file cannot be moved out of the way.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  // The same, except that a file that is not a readable store is left where it is, untouched: nothing
  // is returned and `unreadable` is set, so the caller can put a backup in its place first.
  static std::unique_ptr<SettingsStore> OpenReadable(const std::filesystem::path& file, bool& unreadable);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A key that is absent, or that holds another type, reads as the default (another type is
  // logged once per key).
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // The same without a copy: the text stays valid until the key is set or deleted.
  std::string_view GetStringView(std::string_view key, std::string_view defaultValue = {}) const;
  // Whether the key reads as `value` (as GetString would), without making a copy.
  bool StringEquals(std::string_view key, std::string_view value, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // How the key's value is kept; nothing for an absent key. Says nothing in the log.
  std::optional<ValueType> TypeOf(std::string_view key) const;
  // Every key that reads as a value now (saved or waiting for the save), in key order.
  std::vector<std::string> Keys() const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // One transaction with every change since the last save. Returns true only when committed (or when
  // there was nothing to commit); then the values survive a killed process. A commit that fails is tried
  // once more after folding the write-ahead log into the database (on a full disk that frees the log's
  // space); a save that still fails (disk full, read-only folder) is logged, returns false, the values
  // stay in memory and are retried at the next Save.
  bool Save();
  // Saves that failed since the last one that worked (0 while saving works).
  int failedSavesInARow() const { return failedSaves_; }
  // True while changes are waiting for a successful Save.
  bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
  // Rows the database wrote or deleted in the last successful save, as SQLite counts them.
  long long rowsWrittenByLastSave() const { return rowsWrittenByLastSave_; }

  // Copies what is saved (not what waits in memory) into the open database `to` with SQLite's
  // online backup; returns an SQLite result code. The backups are made this way.
  int CopyTo(sqlite3* to) const;

  const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  static std::unique_ptr<SettingsStore> InFolder(const std::filesystem::path& file);
  void WriteAgainIfGone();
  struct Entry {
    ValueType type = ValueType::Int;
    bool present = false;  // false: deleted in memory, the database row goes at the next save
    bool dirty = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;
  enum class ConnectResult { Ok, Corrupt, Failed };

  explicit SettingsStore(std::filesystem::path file);
  ConnectResult Connect();
  ConnectResult Fail(std::string_view what, int code);
  int ConfigureAndCheck();
  int LoadRows();
  int Migrate();
  void ReportNewerVersion(int version);
  void ReportImpossibleVersion(int version) const;
  static bool ReadValue(sqlite3_stmt* row, Entry& entry);
  const Entry* FindAs(std::string_view key, ValueType type) const;
  bool PrepareStatements();
  void Disconnect();
  const Entry* Find(std::string_view key) const;
  Entry& Touch(std::string_view key, ValueType type);
  bool WriteChanges();
  bool TryWriteChanges();
  bool WriteEntry(const std::string& key, const Entry& entry);
  void FinishSave();
  void ReportFailedSave();

  std::filesystem::path file_;
  std::optional<std::filesystem::path> movedAside_;
  Entries entries_;
  std::vector<Entries::iterator> dirty_;
  bool clearAll_ = false;
  int failedSaves_ = 0;
  double lastFailureReport_ = 0.0;  // real time of the last line saying saving fails
  static constexpr double kFailureReportSeconds = 60.0;
  bool newerVersion_ = false;
  mutable std::vector<std::string> reportedTypes_;  // keys read as another type, said once each
  long long rowsWrittenByLastSave_ = 0;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
};

// Moves an existing store aside (timestamped name next to it) for `--reset`; returns the new path or nothing.
// Call it before the store is opened: an open store would go on writing to the renamed file.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& file);

}  // namespace cacao
