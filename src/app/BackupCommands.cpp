#include "app/BackupCommands.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/store/SaveBackups.h"
#include "engine/store/SaveCheck.h"
#include "engine/store/StoreAside.h"
#include "game/state/NumUtil.h"
#include "game/state/StoreKeys.h"

namespace cacao {
namespace {

namespace fs = std::filesystem;

fs::path BackupFolder(const fs::path& dataFolder) { return dataFolder / SaveBackups::kFolderName; }

// The levels a player knows the save by: each sheet's and area's level.
std::string Levels(const std::map<std::string, double, std::less<>>& numbers) {
  const std::string_view suffix = StoreKeys::LevelSuffix;
  std::string text;
  for (const auto& [key, value] : numbers) {
    // The size test drops a key that is nothing but the suffix, which would print a level without
    // a name.
    if (key.size() <= suffix.size() || !key.ends_with(suffix)) continue;
    if (!text.empty()) text += ", ";
    // The cast gives "7" where to_string on the double itself would give "7.000000".
    text += key.substr(0, key.size() - suffix.size()) + " " + std::to_string(static_cast<long long>(value));
  }
  return text.empty() ? "none saved" : text;
}

std::string Coins(const std::map<std::string, double, std::less<>>& numbers) {
  const auto coins = numbers.find(StoreKeys::GameCoin);
  // A save that never had a sale or a purchase holds no coins: the player has the first ones.
  return NumUtil::NumToString(coins == numbers.end() ? StoreKeys::GameCoinDefault : static_cast<float>(coins->second));
}

// A name from the listing is looked for in the backups folder; anything else is a path.
fs::path Locate(const fs::path& dataFolder, const fs::path& file) {
  std::error_code ec;
  // A file that exists as typed wins over a backup of the same name. A path with a folder part is
  // returned even when missing, so the error in Restore names what the player typed.
  if (fs::exists(file, ec) || file.has_parent_path()) return file;
  return BackupFolder(dataFolder) / file;
}

void RemoveWithCompanions(const fs::path& file) {
  std::error_code ec;
  for (const char* companion : {"", "-journal", "-wal", "-shm"}) fs::remove(WithSuffix(file, companion), ec);
}

// The renames reach the disk before the command says it is done.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int BackupCommands::List(const fs::path& dataFolder, std::ostream& out) {
  const std::vector<SaveBackups::Backup> backups = SaveBackups::ListIn(BackupFolder(dataFolder));
  if (backups.empty()) {
    out << "no backups in " << BackupFolder(dataFolder).string() << "\n";
    return 0;
  }
  out << backups.size() << " backup(s) in " << BackupFolder(dataFolder).string() << ", newest first:\n";
  for (const SaveBackups::Backup& backup : backups) {
    const auto numbers = SaveBackups::Numbers(backup.file);
    out << "  " << backup.file.filename().string() << "  " << SaveBackups::TimeText(backup.made) << "  "
        << SaveBackups::KindName(backup.kind) << "  coins " << Coins(numbers) << "\n"
        << "      levels: " << Levels(numbers) << "\n";
  }
  return 0;
}

int BackupCommands::Restore(const fs::path& dataFolder, const fs::path& file, std::ostream& out, std::ostream& err) {
  const fs::path copy = Locate(dataFolder, file);
  std::error_code ec;
  if (!fs::is_regular_file(copy, ec)) {
    err << "cacaoworks: there is no backup " << copy.string() << " (see --backups); nothing was changed\n";
    return 1;
  }
  if (const std::string problem = SaveBackups::WhyNotGood(copy); !problem.empty()) {
    err << "cacaoworks: " << copy.string() << " is not a whole save this game can read (" << problem
        << "); nothing was changed\n";
    return 1;
  }
  // The copy is written next to the save under a temporary name first, so a failure (or a kill)
  // leaves the save as it was.
  const fs::path save = dataFolder / "saves.sqlite";
  const fs::path incoming = WithSuffix(save, ".restoring");
  RemoveWithCompanions(incoming);
  std::string error;
  if (!SaveBackups::RestoreInto(SaveBackups::Backup{copy}, incoming, error) ||
      !(error = SaveCheck::ProblemOfScratchFile(incoming)).empty()) {
    RemoveWithCompanions(incoming);
    err << "cacaoworks: the backup could not be restored: " << error << "; nothing was changed\n";
    return 1;
  }
  // The save is never missing: the old one is folded into its file, kept under a second name, and
  // the restored copy takes the save's name in one rename.
  const bool hadSave = fs::exists(save, ec);
  std::optional<fs::path> kept;
  if (hadSave) {
    FoldStoreCompanions(save);
    kept = KeepStoreAlsoAs(save, "before-restore");
    if (!kept) {
      RemoveWithCompanions(incoming);
      err << "cacaoworks: the current save could not be kept aside; nothing was restored\n";
      return 1;
    }
    // Its log and journal are kept with it; beside the restored save they would be replayed into it.
    for (const char* companion : {"-wal", "-journal", "-shm"}) fs::remove(WithSuffix(save, companion), ec);
  }
  fs::rename(incoming, save, ec);
  if (ec) {
    RemoveWithCompanions(incoming);
    err << "cacaoworks: the backup could not take the save's place: " << ec.message() << "; nothing was changed\n";
    return 1;
  }
  SyncFolder(dataFolder);
  if (kept) out << "the save before the restore is kept at " << kept->string() << "\n";
  out << "restored " << copy.string() << " as the save in " << dataFolder.string() << "\n";
  return 0;
}

}  // namespace cacao
