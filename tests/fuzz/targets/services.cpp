// services.json as the game reads it from its data folder at start (the publisher kit's
// settings): any bytes. Every setting it takes is a value the game accepts for that key, the
// player's file is left as it was, and each problem is one line of the log.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/ServiceSettings.h"
#include "support/FuzzAssets.h"

namespace {

std::vector<std::string> g_logged;

bool OneLine(std::string_view line) {
  for (unsigned char c : line) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  cacao::Log::AddSink([](cacao::LogLevel, std::string_view message) { g_logged.emplace_back(message); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = cacao::fuzz::AsText(data, size);
  const std::filesystem::path file = cacao::fuzz::DataFolder() / cacao::ServiceSettings::kFileName;
  cacao::fuzz::WriteFile(file, text);
  g_logged.clear();
  const cacao::ServiceSettings read = cacao::ServiceSettings::Load(cacao::fuzz::DataFolder());

  // What was taken is what the game's own checks let through, key by key.
  cacao::ServiceSettings probe;
  const std::pair<const char*, const std::string*> texts[] = {
      {"attributionAppToken", &read.attributionAppToken},
      {"levelCompleteTokenIPhone", &read.levelCompleteTokenIPhone},
      {"levelCompleteToken", &read.levelCompleteToken},
      {"timeServer0", &read.timeServers[0]},
      {"timeServer1", &read.timeServers[1]},
      {"ads", &read.ads},
  };
  for (const auto& [key, value] : texts) {
    if (!probe.Set(key, *value)) std::abort();
  }
  if (!(read.timeServerTimeoutSeconds >= 0.05f && read.timeServerTimeoutSeconds <= 60.0f)) std::abort();
  if (!(read.kitStartSeconds >= 0.0f && read.kitStartSeconds <= 60.0f)) std::abort();

  // The game never writes the player's file.
  std::ifstream in(file, std::ios::binary);
  if (std::string(std::istreambuf_iterator<char>(in), {}) != text) std::abort();
  // Each problem is one line of the log that names the file, whatever the file holds.
  for (const std::string& line : g_logged) {
    if (!OneLine(line) || line.find(file.string()) == std::string::npos) std::abort();
  }
  return 0;
}
