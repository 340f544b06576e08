/*
 * Notes when each achievement is first seen as reached during a run and prints the outcome. The
 * constructor makes a first pass at time zero, later Observe calls stamp what has been reached
 * since, and Report lists the stamped ones by time and then the open ones with their progress.
 * Times are matched to the model's achievements by index, so that list must keep its order and
 * size while the table lives.
 */
#include "app/AchievementTable.h"

#include <algorithm>
#include <numeric>
#include <ostream>

#include "app/SessionTable.h"
#include "app/SimulationLog.h"
#include "game/goals/AchievementMarks.h"
#include "game/state/AchievementModel.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"

namespace cacao {
namespace {
std::string Goal(const AchievementModel::Achievement& a) {
  return a.row.id + " (" + std::string(AchievementKinds::Name(a.kind)) + " " + NumUtil::NumToString(a.row.target) + ")";
}
}  // namespace

AchievementTable::AchievementTable(bool daysAndHours)
    : daysAndHours_(daysAndHours),
      reachedAt_(AchievementModel::Instance().achievements().size()),
      diamondsAtStart_(GameData::GameDiam()) {
  // Reached before the run began: counted at its start.
  Observe(0.0);
}

void AchievementTable::Observe(double now) {
  const auto& all = AchievementModel::Instance().achievements();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A stamped entry is never stamped again, so the time is that of the first call that found it
    // reached, which can be later than the moment itself.
    if (!reachedAt_[i] && AchievementMarks::Reached(all[i].row.id)) reachedAt_[i] = now;
  }
}

std::string AchievementTable::Moment(double seconds) const {
  return daysAndHours_ ? SessionTable::DayAndClock(seconds) : SimulationLog::Clock(seconds);
}

void AchievementTable::Report(std::ostream& out) const {
  const auto& all = AchievementModel::Instance().achievements();
  std::vector<std::size_t> reached;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (reachedAt_[i]) reached.push_back(i);
  }
  // Equal times are common, as one call can stamp several; the stable sort leaves those in the
  // model's order.
  std::stable_sort(reached.begin(), reached.end(),
                   [this](std::size_t a, std::size_t b) { return *reachedAt_[a] < *reachedAt_[b]; });
  // Includes achievements stamped at time zero, so this sum need not match the change between the
  // two balances printed beside it.
  const int earned = std::accumulate(reached.begin(), reached.end(), 0,
                                     [&all](int sum, std::size_t i) { return sum + all[i].row.diamonds; });
  out << "Achievements: " << reached.size() << " of " << all.size() << " reached, " << earned
      << " diamonds earned (held " << GameData::GameDiam() << ", " << diamondsAtStart_ << " at the start)\n";
  for (std::size_t i : reached) {
    out << "  " << Moment(*reachedAt_[i]) << "  " << Goal(all[i]) << "  +" << all[i].row.diamonds << "\n";
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (reachedAt_[i]) continue;
    out << "  not reached: " << Goal(all[i]) << ", at " << NumUtil::NumToString(AchievementKinds::Progress(all[i].kind))
        << "\n";
  }
}

}  // namespace cacao
