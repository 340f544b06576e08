/*
 * Weighs a sale by the multiplier after it over the one now, read afresh from the season's state,
 * and accepts it by that ratio or by a long enough wait.
 */
#include "app/SaleRule.h"

#include "game/state/Season.h"

namespace cacao {

double SaleRule::Raise() {
  const int beans = Season::Beans();
  return static_cast<double>(Season::MultiplierFor(beans + Season::BeansASaleGivesNow())) /
         static_cast<double>(Season::MultiplierFor(beans));
}

bool SaleRule::Worth(double waited, bool byRaise) {
  if (!Season::SaleOffered()) return false;
  const double raise = Raise();
  // The strict comparison refuses a sale that would change nothing, however long the wait.
  return (byRaise && raise >= kWorthFactor) || (waited >= kPatience && raise > 1.0);
}

}  // namespace cacao
