#pragma once
#include <vector>

#include "game/state/AreaVO.h"

namespace cacao {

// What the free-coin car offers: the multiplier times the highest current upgrade cost
// among the rows marked for it (ADCoinEnable 1), so the gift keeps pace with the prices the
// player meets. A row counts only once its area has reached the row's stage. No marked row
// offers 0.
class FreeCoinOffer {
 public:
  // From the area rows given (the area table's, in table order) at the stored levels.
  static float For(const std::vector<AreaVO>& areas, float multiplier);
  // From the shipped area table and ADCoins_MultipleOfAmount.
  static float Current();

 private:
  static float HighestCost(const std::vector<AreaVO>& areas, const char* area, int maxStage, float above);
};

}  // namespace cacao
