#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "game/services/AdsMode.h"

namespace cacao {

// What the platform services are told from outside the code: the attribution app token and
// event tokens, the two time servers and their time-out, and how advertisements are served.
// They come from "services.json" in the data folder, each key overridable from the command
// line. A file that cannot be read, or a key with a bad value, costs one log line naming the
// file, the key and the value; that key keeps its default and the file is left as it is.
struct ServiceSettings {
  static constexpr const char* kFileName = "services.json";
  // A handful of short keys: anything larger is not a settings file and is not read.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  std::string attributionAppToken = "tk2rmbyu8vxa";
  // The attribution event sent when level 15 is completed, on the iPhone and elsewhere.
  std::string levelCompleteTokenIPhone = "q7nhud";
  std::string levelCompleteToken = "m2cjro";
  std::array<std::string, 2> timeServers{"https://www.google.com/", "https://www.cloudflare.com/"};
  float timeServerTimeoutSeconds = 5.0f;
  // "off", "local", "never-ready" or "fail"; empty: off.
  std::string ads;
  // Real seconds the local publisher kit takes to report itself initialised.
  float kitStartSeconds = 0.5f;

  // How advertisements are served: as `ads` asks, else not at all, in every run, --debug
  // or not, so a reward comes at once and never waits on an advertising network.
  AdsMode adsMode() const;

  // The defaults, then the file in `dataFolder` (when there is one), then the overrides.
  static ServiceSettings Load(const std::filesystem::path& dataFolder);

  // Key = value pairs from the command line, applied over the file by every Load; a bad one
  // is reported like a bad key of the file. Process-wide, set once at start.
  static void SetOverrides(std::map<std::string, std::string> overrides);
  // Known keys, for the command line's help and checks.
  static bool IsKey(const std::string& key);
  // Sets one key from its text; false (nothing changed) when the value is not acceptable.
  bool Set(const std::string& key, const std::string& value);
};

}  // namespace cacao
