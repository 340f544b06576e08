#pragma once
#include <filesystem>
#include <string>

namespace cacao::test {

// Nothing listens on this machine's discard port: a time fetch fails at once.
inline constexpr const char* kOfflineTimeServer = "http://127.0.0.1:9/";

// Writes services.json into a data folder with both time servers on this machine, so a
// test never reaches the network. `extra` is more JSON members ("\"ads\": \"local\"").
void WriteOfflineSettings(const std::filesystem::path& dataFolder, const std::string& extra = "");

}  // namespace cacao::test
