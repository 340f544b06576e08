#pragma once
#include <filesystem>
#include <string>

namespace cacao {

// What a replayed session ended with, as text a golden file holds and a reviewer can read:
// the report's figures (coins, sales, levels), the state hash, and every analytics event of
// the data folder in order with its kind, id, value and fields. The events' clock times are
// left out: they are the machine's, not the game's.
class EndState {
 public:
  static std::string Text(const std::filesystem::path& dataFolder);
  // False (and `error` says why) when the file cannot be written.
  static bool Write(const std::filesystem::path& file, const std::filesystem::path& dataFolder, std::string& error);
};

}  // namespace cacao
