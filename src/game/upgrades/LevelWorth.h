#pragma once
#include <string>
#include <string_view>

namespace cacao {

// What the next level of a sheet is worth to the player, as the row's small line:
// "affordable in" at the income earned now (sales of the last 2 minutes; "now" once the
// coins are more than the cost; nothing while nothing was sold), then the payback: the
// cost over how much more income per second the chain model gives with the level than
// without it. A level that would not raise the modelled income names the slowest link.
class LevelWorth {
 public:
  static std::string Line(std::string_view sheet, int level, float cost, float coins);
  // Each half alone (empty when it has nothing to say).
  static std::string Affordable(float cost, float coins, float coinsPerSecond);
  static std::string Payback(std::string_view sheet, int level, float cost);
};

}  // namespace cacao
