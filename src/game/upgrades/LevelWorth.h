#pragma once
#include <string>
#include <string_view>

namespace cacao {

// What the next levels of a sheet (the group one press buys) are worth to the player, as
// the row's small line: "affordable in" at the income earned now (sales of the last 2
// minutes; "now" once the coins are more than the cost; nothing while nothing was sold),
// then the payback: the cost over how much more income per second the chain model gives
// with the levels than without them. Levels that would not raise the modelled income name
// the slowest link.
class LevelWorth {
 public:
  // The whole line at the income measured now.
  static std::string Line(std::string_view sheet, int level, float cost, float coins);

  // How much more income per second the chain model gives with the sheet `levels` levels
  // above `level` than at `level` (0 or less: the levels change nothing now). The one
  // measure of a level's worth, for the row's line and for a player choosing what to buy.
  static double IncomeGain(std::string_view sheet, int level, int levels = 1);

  // The payback half for `levels` levels costing `cost` together: it moves only with the
  // game values and the group, so a row works it out when it is set up or its group changes.
  static std::string Payback(std::string_view sheet, int level, float cost, int levels = 1);
  // The affordable half (empty when it has nothing to say), appended to `out`; it moves with
  // every coin, so it makes no copies beyond `out`.
  static void AppendAffordable(std::string& out, float cost, float coins, float coinsPerSecond);
  static std::string Affordable(float cost, float coins, float coinsPerSecond);
  // Both halves as one line into `out` (cleared first).
  static void Compose(std::string& out, std::string_view affordable, std::string_view payback);
};

}  // namespace cacao
