#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cacao {

// The achievements a simulated game reached, each with the moment the player's look first saw
// its mark (game time on an on-end run, "day 3 14:20" on a clock of sessions), the diamonds they
// paid, and those still ahead with how far their counts have come.
class AchievementTable {
 public:
  explicit AchievementTable(bool daysAndHours);

  void Observe(double now);
  void Report(std::ostream& out) const;
  // The moment each achievement of the sheet was first seen reached, in sheet order.
  const std::vector<std::optional<double>>& reachedAt() const { return reachedAt_; }

 private:
  std::string Moment(double seconds) const;

  bool daysAndHours_;
  std::vector<std::optional<double>> reachedAt_;
  int diamondsAtStart_;
};

}  // namespace cacao
