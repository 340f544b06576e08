#pragma once
#include <iosfwd>
#include <optional>

namespace cacao {

// Does the offline page pay what play earns? At the start of a simulation it notes what the
// page would pay for an hour away from the save as it stands; once an hour of play has gone
// by it notes what the sales of that hour brought, and the report sets the two side by side.
// From a stage's save with the idle player this is the offline pay against an hour of play.
class OfflineHour {
 public:
  static constexpr double kHour = 3600.0;

  OfflineHour();
  // After each frame: the sales of the first hour, once it is over.
  void Observe(double playedSeconds);
  void Report(std::ostream& out) const;

 private:
  double offlinePay_ = 0.0;
  double earnedAtStart_ = 0.0;
  std::optional<double> earnedInHour_;
};

}  // namespace cacao
