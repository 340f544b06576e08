#pragma once
#include <functional>
#include <map>
#include <string>

namespace cacao {

// How far a save is played: the levels bought in every sheet and area, summed. Coins go up and
// down with each purchase; levels only grow, so a fresh game is behind a played one until it has
// bought as many. The backups keep a richer earlier game's last copy by this.
struct SaveProgress {
  static double Of(const std::map<std::string, double, std::less<>>& numbers);
};

}  // namespace cacao
