#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cacao {

class SettingsStore;

// Consistent copies of the player's save, made with SQLite's online backup and kept in the
// data folder's "backups" as "saves-YYYYMMDD-HHMMSS.sqlite" (local time). Each copy records
// inside itself why it was made (its kind) and when; the last kKeptPerKind of each kind are
// kept, so the copies made at every start never push out the day's or the play's. A copy is
// written under a temporary name and renamed when whole: a copy in the folder is always a
// whole save. Copies this game did not make (no record inside) are listed and never pruned.
class SaveBackups {
 public:
  enum class Kind : std::uint8_t {
    Start,   // at each start, before the run changes anything (offline pay included)
    Play,    // every 10 minutes of play
    Daily,   // once a day
    Player,  // asked for ("back up now")
    Other,   // a file put there by hand
  };
  struct Backup {
    std::filesystem::path file;
    Kind kind = Kind::Other;
    std::int64_t made = 0;  // seconds since 1970-01-01 UTC
  };
  static constexpr int kKeptPerKind = 3;
  static constexpr const char* kFolderName = "backups";

  // How far a save is played, from its numbers (the game's measure; higher is further).
  using Progress = std::function<double(const std::map<std::string, double, std::less<>>&)>;

  // Removes the unfinished copies ("<name>.part") a killed game left in the folder.
  SaveBackups(SettingsStore& store, std::filesystem::path folder);
  // With a measure, the newest copy of an earlier save that was played further than the save in
  // place stays apart from its kind's rotation until the save in place has been played as far:
  // the copies of a fresh game never push out the last one of a richer game. Without one, each
  // kind simply keeps its last kKeptPerKind.
  void SetProgress(Progress progress) { progress_ = std::move(progress); }

  // Copies what is saved (the game saves every change at once; while saving fails, the copy
  // holds the last save that worked). Nothing (logged) when no copy could be made; the save
  // itself is never touched by a copy.
  std::optional<Backup> MakeNow(Kind kind = Kind::Player);
  // Every copy in the folder, newest first.
  std::vector<Backup> List() const { return ListIn(folder_); }
  std::optional<Backup> Newest() const;
  const std::filesystem::path& folder() const { return folder_; }

  // The same, with no game running (the command line, the start before the save opens).
  static std::vector<Backup> ListIn(const std::filesystem::path& folder);
  // The newest copy that opens as a whole save this game can read.
  static std::optional<Backup> NewestGood(const std::filesystem::path& folder);
  static bool IsGood(const std::filesystem::path& file);
  // Why `file` is no save the game could go on with (SaveCheck on a scratch copy of it); empty
  // when it is good.
  static std::string WhyNotGood(const std::filesystem::path& file);
  // Writes the copy over `saveFile`, which no store may hold open; false with the reason.
  static bool RestoreInto(const Backup& backup, const std::filesystem::path& saveFile, std::string& error);
  // The copy's whole numbers and amounts by key (what a listing shows of it).
  static std::map<std::string, double, std::less<>> Numbers(const std::filesystem::path& file);
  static const char* KindName(Kind kind);
  // "YYYY-MM-DD HH:MM:SS" in local time.
  static std::string TimeText(std::int64_t made);

 private:
  std::filesystem::path FreeName(std::int64_t& made) const;
  void Prune(const Backup& made) const;
  void RemoveUnfinishedCopies() const;

  SettingsStore& store_;
  std::filesystem::path folder_;
  Progress progress_;
};

}  // namespace cacao
