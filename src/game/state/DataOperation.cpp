/*
 * Reads and writes whole files through binary streams, so line endings pass unchanged, and hands
 * packaged texts to Resources.
 */
#include "game/state/DataOperation.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace cacao {

bool DataOperation::WriteData(const std::string& dataPath, std::string_view info) {
  std::error_code ignored;
  // The error is dropped because a file that does not exist yet is a normal case.
  std::filesystem::remove(dataPath, ignored);
  std::ofstream out(dataPath, std::ios::binary | std::ios::trunc);
  if (!out) {
    Log::Error("cannot write ", dataPath);
    return false;
  }
  out.write(info.data(), static_cast<std::streamsize>(info.size()));
  return static_cast<bool>(out);
}

bool DataOperation::ClearData(const std::string& dataPath) { return WriteData(dataPath, {}); }

std::optional<std::string> DataOperation::ReadData(const std::string& dataPath) {
  std::ifstream in(dataPath, std::ios::binary);
  if (!in) {
    Log::Error(dataPath);
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file inserts nothing and sets failbit on text, but str() still returns "", so empty
  // stays distinct from absent.
  text << in.rdbuf();
  return text.str();
}

std::optional<std::string> DataOperation::ReadResData(std::string_view dataPath) {
  return Resources::LoadText(dataPath);
}

}  // namespace cacao
