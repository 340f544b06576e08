#pragma once
#include <filesystem>

namespace cacao {

// Where the player's save and logs live: $XDG_DATA_HOME/cacaoworks, else
// ~/.local/share/cacaoworks (the current folder's .cacaoworks when there is no home).
std::filesystem::path DefaultDataFolder();

}  // namespace cacao
