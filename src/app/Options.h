#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cacao {

// What the command line asked for.
struct Options {
  bool help = false;
  bool headless = false;
  float seconds = 60.0f;
  bool secondsGiven = false;
  std::optional<std::filesystem::path> screenshot;
  int width = 540;
  int height = 960;
  std::filesystem::path dataFolder;
  bool reset = false;
  std::uint64_t seed = 1;
  bool skipTutorial = false;
  std::optional<int> language;  // --lang: the language code to switch to and keep
  bool checkTables = false;
  std::optional<std::filesystem::path> tablesFolder;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace cacao
