/*
 * Splits a plan at exactly two colons and checks each part against its range before handing back a
 * plan.
 */
#include "app/SessionPlan.h"

#include <cmath>
#include <string_view>

#include "engine/core/NumberText.h"

namespace cacao {
namespace {

bool ParseRanged(std::string_view text, double low, double high, double& value) {
  return NumberText::ParseWhole(text, value) && std::isfinite(value) && value >= low && value <= high;
}

}  // namespace

std::optional<SessionPlan> SessionPlan::Parse(const std::string& text) {
  const std::size_t first = text.find(':');
  // A missing first colon is passed on as npos, because npos + 1 wraps to 0 and would search from
  // the beginning again.
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos || text.find(':', second + 1) != std::string::npos) return std::nullopt;
  const std::string_view all(text);
  double count = 0.0;
  SessionPlan plan;
  // The count is read as a double so that "2.5" is refused rather than cut to 2; the range is
  // checked before the cast to int.
  if (!ParseRanged(all.substr(0, first), 1.0, kMostSessions, count) || count != std::floor(count)) return std::nullopt;
  if (!ParseRanged(all.substr(first + 1, second - first - 1), 0.0, kLongestSession, plan.minutes)) return std::nullopt;
  if (!ParseRanged(all.substr(second + 1), 0.0, kLongestAway, plan.hours)) return std::nullopt;
  // A session without play would only open and close the game.
  if (!(plan.minutes > 0.0)) return std::nullopt;
  plan.count = static_cast<int>(count);
  return plan;
}

}  // namespace cacao
