/*
 * Writes services.json anew, replacing an old one. The extra text is pasted in as it is, so it
 * must be valid JSON members without a leading comma.
 */
#include "support/OfflineSettings.h"

#include <fstream>

namespace cacao::test {

void WriteOfflineSettings(const std::filesystem::path& dataFolder, const std::string& extra) {
  std::filesystem::create_directories(dataFolder);
  std::ofstream out(dataFolder / "services.json", std::ios::binary | std::ios::trunc);
  out << "{\"timeServer0\": \"" << kOfflineTimeServer << "\", \"timeServer1\": \"" << kOfflineTimeServer
      << "\", \"timeServerTimeoutSeconds\": 0.5" << (extra.empty() ? "" : ", ") << extra << "}\n";
}

}  // namespace cacao::test
