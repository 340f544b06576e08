#pragma once
#include <filesystem>
#include <iosfwd>

namespace cacao {

// The command line's --backups and --restore, on the data folder of a game that is not
// running (the caller holds the folder's lock for a restore).
class BackupCommands {
 public:
  // Lists the copies, newest first, with their kind, time, coins and levels. Always 0.
  static int List(const std::filesystem::path& dataFolder, std::ostream& out);
  // Checks the copy reads as a whole save, keeps the current save aside, writes the copy in
  // its place. 0 when restored, 1 (with the reason on `err`) when not; the save is untouched
  // unless the copy is sound.
  static int Restore(const std::filesystem::path& dataFolder, const std::filesystem::path& file, std::ostream& out,
                     std::ostream& err);
};

}  // namespace cacao
