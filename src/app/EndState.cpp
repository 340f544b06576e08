/*
 * Turns what a session ended with into text lines and writes them to a file. Text takes the
 * figures and the hash from the game's current state and the events from the data folder, so it
 * must run while that state still stands.
 */
#include "app/EndState.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "game/core/GameReport.h"
#include "game/services/AnalyticsLog.h"
#include "game/state/StateHash.h"

namespace cacao {

std::string EndState::Text(const std::filesystem::path& dataFolder) {
  std::ostringstream out;
  out << "# the end of a replayed session: the report's figures, the state hash, the analytics events\n";
  for (const auto& [name, value] : GameReport::Collect(false)) out << name << " " << value << "\n";
  out << "state hash " << StateHash::Text() << "\n";
  // The largest count asks for the whole log.
  for (nlohmann::json event : AnalyticsLog::ReadLast(dataFolder, std::numeric_limits<std::size_t>::max())) {
    event.erase("time");
    out << "event " << event.dump() << "\n";
  }
  return out.str();
}

bool EndState::Write(const std::filesystem::path& file, const std::filesystem::path& dataFolder, std::string& error) {
  std::ofstream out(file, std::ios::trunc);
  // The flush brings out a failed buffered write before success is returned.
  if (!(out << Text(dataFolder)) || !out.flush()) {
    error = "cannot write the end state " + file.string();
    return false;
  }
  return true;
}

}  // namespace cacao
