#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cacao {

class Template;

// The game's packaged resources under the assets folder, by resource path without
// extension: text "Doc/Global" is assets/Doc/Global.json, template "FBX/Car/truck" is
// assets/FBX/Car/truck.json, sound "Audio/ui_open" is assets/Audio/ui_open.wav.
// Resources do not change while the game runs, so what was read once is kept.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();
  // The assets folder of this build: $CACAO_ASSETS, else assets/ next to the executable,
  // else the source tree's.
  static std::filesystem::path DefaultRoot();

  // A missing resource logs one error line naming the path and returns absent.
  static std::optional<std::string> LoadText(std::string_view path);
  static const Template* LoadTemplate(std::string_view path);
  static bool Exists(std::string_view path, std::string_view extension);
  static std::filesystem::path FileOf(std::string_view path, std::string_view extension);
  // Forgets what was read (tests that write resources between runs).
  static void ClearCache();
};

}  // namespace cacao
