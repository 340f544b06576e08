/*
 * Chooses the data folder from the environment, treating an empty variable like an unset one, and
 * creates nothing on disk.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>

namespace cacao {

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cacaoworks";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "cacaoworks";
  }
  return std::filesystem::current_path() / ".cacaoworks";
}

}  // namespace cacao
