// events.jsonl as the game meets it in its data folder: any bytes. The first byte asks for that
// many of the last events (0: every one, as the end state of a replay reads them); the rest up to
// its first NUL byte is the older file (events.jsonl.1), what follows is the current one, or the
// whole rest when there is no NUL. They are read as --events reads them and shown as its table;
// then the game records an event of its own in the same folder, which reads back as the last.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "game/services/AnalyticsLog.h"
#include "support/FuzzAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  cacao::EngineOptions options;
  options.dataFolder = cacao::fuzz::DataFolder();
  options.headless = true;
  static std::unique_ptr<cacao::Engine> engine = std::make_unique<cacao::Engine>(options);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t count = data[0] == 0 ? std::numeric_limits<std::size_t>::max() : data[0];
  const std::string_view rest = cacao::fuzz::AsText(data + 1, size - 1);
  const std::filesystem::path folder = cacao::fuzz::DataFolder();
  const std::filesystem::path current = folder / cacao::AnalyticsLog::kFileName;
  const std::filesystem::path older = folder / (std::string(cacao::AnalyticsLog::kFileName) + ".1");
  if (const std::size_t nul = rest.find('\0'); nul != std::string_view::npos) {
    cacao::fuzz::WriteFile(older, rest.substr(0, nul));
    cacao::fuzz::WriteFile(current, rest.substr(nul + 1));
  } else {
    std::filesystem::remove(older);
    cacao::fuzz::WriteFile(current, rest);
  }

  const auto events = cacao::AnalyticsLog::ReadLast(folder, count);
  if (events.size() > count) std::abort();
  for (const nlohmann::json& event : events) {
    if (!event.is_object()) std::abort();
  }
  // The table holds one row per event under its heading: nothing a file holds breaks a row or
  // reaches the terminal as a control character.
  const std::string table = cacao::AnalyticsLog::Table(events);
  if (static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) != events.size() + 1) std::abort();
  for (unsigned char c : table) {
    if ((c < 0x20 && c != '\n') || c == 0x7f) std::abort();
  }

  // Whatever the game left behind, what it reports next is kept and read back.
  cacao::AnalyticsLog& log = cacao::AnalyticsLog::Current();
  log.Close();  // the file was replaced under it
  cacao::AnalyticsEvent event;
  event.kind = "design";
  event.id = "fuzz:next";
  event.value = 1.0;
  if (!log.Append(event)) std::abort();
  log.Close();
  const auto last = cacao::AnalyticsLog::ReadLast(folder, 1);
  if (last.size() != 1 || last[0].value("id", "") != "fuzz:next") std::abort();
  return 0;
}
