#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"

namespace cacao {

// Opens the player's save at the start, going on from a copy whenever the save itself is gone or
// cannot be read: a missing save never means a fresh game while a good copy exists. A save that
// cannot be read is kept aside, never written over. Every step leaves the folder with a whole save
// in place (SaveSwap), so a kill at any point of the recovery is recovered at the next start.
class SaveRecovery {
 public:
  struct Opened {
    std::unique_ptr<SettingsStore> store;             // nothing when no store could be opened at all (logged)
    std::optional<SaveBackups::Backup> restoredFrom;  // the copy the save now holds, if one was put in
  };
  // `freshWanted`: the player asked for a fresh game (the save was just moved aside), so no save
  // is what is wanted.
  static Opened Open(const std::filesystem::path& saveFile, const std::filesystem::path& backupFolder,
                     bool freshWanted = false);

  // What a folder without a save goes on from: the newest of the newest good backup and the saves
  // kept aside by a restore ("<save>.before-restore-..."), which are whole saves of the player's.
  static std::optional<SaveBackups::Backup> NewestGoodSource(const std::filesystem::path& saveFile,
                                                             const std::filesystem::path& backupFolder);
};

}  // namespace cacao
