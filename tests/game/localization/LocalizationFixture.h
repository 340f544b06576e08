#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "support/TempFolder.h"

namespace cacao::test {

// A small localization table of the test's own as the game's "Doc/Localization" (every
// other asset is the shipped one), in English; the shipped table and English come back
// when it ends.
class SmallTable {
 public:
  explicit SmallTable(const std::string& rows) {
    namespace fs = std::filesystem;
    const fs::path shipped = Resources::DefaultRoot();
    for (const auto& entry : fs::directory_iterator(shipped)) {
      if (entry.path().filename() != "Doc")
        fs::create_directory_symlink(entry.path(), assets_ / entry.path().filename().string());
    }
    fs::create_directories(assets_ / "Doc");
    for (const auto& entry : fs::directory_iterator(shipped / "Doc")) {
      if (entry.path().filename() != "Localization.json")
        fs::create_symlink(entry.path(), assets_ / ("Doc/" + entry.path().filename().string()));
    }
    Write(rows);
    Resources::SetRoot(assets_.path());
    LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
  }
  ~SmallTable() {
    Resources::SetRoot(Resources::DefaultRoot());
    LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
  }
  // Replaces the table on disk (the game reads it again at its next language change).
  void Write(const std::string& rows) {
    std::ofstream(assets_ / "Doc/Localization.json", std::ios::trunc) << rows;
    Resources::ClearCache();
  }

 private:
  TempFolder assets_{"cacao-l10n"};
};

// A row with every column filled from one prefix: {"id": id, "English": "en:text", ...}.
inline std::string FullRow(const std::string& id, const std::string& text) {
  std::string row = "{\"id\": \"" + id + "\"";
  for (std::size_t c = 0; c < kLocalizationColumnCount; ++c) {
    const char* column = LanguageCodes::ColumnName(static_cast<LocalizationColumn>(c));
    row += std::string(", \"") + column + "\": \"" + column + ":" + text + "\"";
  }
  return row + "}";
}

}  // namespace cacao::test
