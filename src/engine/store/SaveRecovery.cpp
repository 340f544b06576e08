#include "engine/store/SaveRecovery.h"

#include <sys/stat.h>

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/SaveSwap.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::symlink_status(file, ec).type() != fs::file_type::not_found && !ec;
}

// The newest good save a restore kept aside; its time is when it was last written.
std::optional<SaveBackups::Backup> NewestKeptBeforeRestore(const fs::path& saveFile) {
  std::optional<SaveBackups::Backup> newest;
  const std::string prefix = saveFile.filename().string() + ".before-restore-";
  std::error_code ec;
  const fs::path folder = saveFile.has_parent_path() ? saveFile.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.ends_with("-wal") || name.ends_with("-shm")) continue;
    struct stat info {};
    if (stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (newest && newest->made >= info.st_mtime) continue;
    if (!SaveBackups::IsGood(it->path())) continue;
    newest = SaveBackups::Backup{it->path(), SaveBackups::Kind::Other, static_cast<std::int64_t>(info.st_mtime)};
  }
  return newest;
}

}  // namespace

std::optional<SaveBackups::Backup> SaveRecovery::NewestGoodSource(const fs::path& saveFile,
                                                                  const fs::path& backupFolder) {
  std::optional<SaveBackups::Backup> backup = SaveBackups::NewestGood(backupFolder);
  std::optional<SaveBackups::Backup> kept = NewestKeptBeforeRestore(saveFile);
  if (kept && (!backup || kept->made > backup->made)) return kept;
  return backup;
}

SaveRecovery::Opened SaveRecovery::Open(const fs::path& saveFile, const fs::path& backupFolder, bool freshWanted) {
  Opened opened;
  // A copy a kill left half-written is no save; the step that wrote it is done again below.
  SaveSwap::RemoveTemporary(saveFile);
  std::optional<fs::path> kept;
  std::string error;
  // The save is gone (a kill between two renames, a folder emptied by hand) but its copies are not:
  // the game goes on from the newest of them, as it does for a save that cannot be read.
  if (!freshWanted && !Exists(saveFile)) {
    if (auto source = NewestGoodSource(saveFile, backupFolder)) {
      if (SaveSwap::CopyIn(source->file, saveFile, "stray", kept, error)) {
        opened.restoredFrom = source;
        Log::Warning("there was no save in the data folder; the game goes on from the backup of ",
                     SaveBackups::TimeText(source->made), " (", source->file.string(), ")");
      } else {
        Log::Error("there is no save and the backup ", source->file.string(), " could not take its place: ", error);
      }
    }
  }
  bool unreadable = false;
  opened.store = SettingsStore::OpenReadable(saveFile, unreadable);
  if (!unreadable) return opened;

  const auto backup = SaveBackups::NewestGood(backupFolder);
  if (backup && SaveSwap::CopyIn(backup->file, saveFile, "corrupt", kept, error)) {
    opened.restoredFrom = backup;
    Log::Warning("the save could not be read and was kept at ", kept ? kept->string() : std::string("?"),
                 "; the game goes on from the backup of ", SaveBackups::TimeText(backup->made), " (",
                 backup->file.string(), ")");
  } else if (backup) {
    Log::Error("the backup ", backup->file.string(), " could not be restored: ", error);
  }
  // Only with no copy to go on from does the unreadable save make way for a fresh one (kept aside).
  opened.store = SettingsStore::Open(saveFile);
  if (opened.store && opened.store->movedAside()) {
    if (opened.restoredFrom) Log::Error("the restored backup could not be read either");
    opened.restoredFrom.reset();
    Log::Warning("the save could not be read and was kept at ", opened.store->movedAside()->string(),
                 "; a fresh game starts");
  }
  return opened;
}

}  // namespace cacao
