#pragma once

namespace cacao {

// The sale of the works: the golden beans the season's sales earned are added, the season
// count rises, and everything the season owns (SeasonKeys) starts over, all in one commit of
// the save, so a kill at any moment leaves the old season or the new one, never a mix. Then the
// game scene loads again at the end of the frame: the world rebuilds at stage 1 without a
// restart, and the tutorial, over, stays over. A running boost and offline pay still owed are
// carried into the new season.
class SeasonSale {
 public:
  // Sells when the office offers the sale; false (nothing changed) when it does not, or when a
  // sale was made already in this frame (a second press before the world has rebuilt).
  static bool Sell();
};

}  // namespace cacao
