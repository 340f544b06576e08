#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Singleton.h"

namespace cacao {

// Whole-file text utilities. The game keeps its own state in the settings store, not here.
class DataOperation : public Singleton<DataOperation> {
 public:
  DataOperation() = default;

  // Replaces the file's whole content with `info` (the file is created if needed).
  bool WriteData(const std::string& dataPath, std::string_view info);
  // Leaves an empty file.
  bool ClearData(const std::string& dataPath);
  // The file's whole text; a missing file logs its path and gives absent.
  std::optional<std::string> ReadData(const std::string& dataPath);
  // The text of a packaged text resource ("Doc/Global").
  std::optional<std::string> ReadResData(std::string_view dataPath);
};

}  // namespace cacao
