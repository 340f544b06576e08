/*
 * Compares the offline reward for an hour with the coins earned in an hour of play. The
 * constructor takes both starting figures, so it must run before the first frame; Observe then
 * fills in the sales once, and Report prints what is known.
 */
#include "app/OfflineHour.h"

#include <ostream>

#include "game/production/ProductionReport.h"
#include "game/state/NumUtil.h"
#include "game/timing/OfflineReward.h"

namespace cacao {

OfflineHour::OfflineHour()
    : offlinePay_(static_cast<double>(OfflineReward::For(static_cast<int>(kHour)).coinValue)),
      earnedAtStart_(ProductionReport::Current().coinsEarned) {}

void OfflineHour::Observe(double playedSeconds) {
  // Later calls change nothing, even when the hour brought 0 coins.
  if (!earnedInHour_ && playedSeconds >= kHour)
    earnedInHour_ = ProductionReport::Current().coinsEarned - earnedAtStart_;
}

void OfflineHour::Report(std::ostream& out) const {
  out << "  offline page for an hour away from the starting save: " << NumUtil::NumToString(offlinePay_);
  if (earnedInHour_) {
    out << "; sales in the first hour of play: " << NumUtil::NumToString(*earnedInHour_);
    // No ratio without sales; a pay of 500 against 2000 earned prints 0.25.
    if (*earnedInHour_ > 0.0) {
      const auto precision = out.precision(3);
      out << " (offline / play " << offlinePay_ / *earnedInHour_ << ")";
      out.precision(precision);
    }
  }
  out << "\n";
}

}  // namespace cacao
