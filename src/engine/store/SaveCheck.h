#pragma once
#include <filesystem>
#include <string>

struct sqlite3;

namespace cacao {

// Whether a database is a save the game can go on playing with: the checks the store makes when
// it opens a save (integrity, a save version it reads, the prefs table it reads) and the ones it
// would only meet later, at its first save: the table's shape and a trial of the very statements a
// save runs. A file that passes cannot make every later save fail or be kept aside at the next
// start. The trial writes, so `db` must be a scratch copy; it is rolled back.
class SaveCheck {
 public:
  // Empty when the save is usable; otherwise why not, in words for the player.
  static std::string Problem(sqlite3* db);
  // The same for a database file that is still a scratch file no one plays with (a restore's
  // incoming copy), opened as the game opens a save.
  static std::string ProblemOfScratchFile(const std::filesystem::path& file);
};

}  // namespace cacao
