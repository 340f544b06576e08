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
  // The whole line at the income measured now.
  static std::string Line(std::string_view sheet, int level, float cost, float coins);

  // How much more income per second the chain model gives with the sheet's next level than
  // at `level` (0 or less: the level changes nothing now). The one measure of a level's worth,
  // for the row's line and for a player choosing what to buy.
  static double IncomeGain(std::string_view sheet, int level);

  // The payback half: it moves only with the game values, so a row works it out when it
  // is set up or a level changes.
  static std::string Payback(std::string_view sheet, int level, float cost);
  // The affordable half (empty when it has nothing to say), appended to `out`; it moves with
  // every coin, so it makes no copies beyond `out`.
  static void AppendAffordable(std::string& out, float cost, float coins, float coinsPerSecond);
  static std::string Affordable(float cost, float coins, float coinsPerSecond);
  // Both halves as one line into `out` (cleared first).
  static void Compose(std::string& out, std::string_view affordable, std::string_view payback);
};

}  // namespace cacao
