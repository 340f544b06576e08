#include "game/goals/AchievementText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/goals/AchievementMarks.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/state/NumUtil.h"

namespace cacao {
namespace {

// A count as the player reads numbers: whole counts stay whole ("950", "1.2K"), the hours away
// too (the count of seconds over 3600 has a fraction no one needs).
std::string Count(double value) { return NumUtil::NumToString(std::floor(value)); }

// How far the count has come, held at the target; a reached one is there for good (the
// season's coins start again after a sale, the achievement stays reached).
double CountSoFar(const AchievementText::Achievement& a) {
  if (AchievementMarks::Reached(a.row.id)) return a.row.target;
  return std::min(AchievementKinds::Progress(a.kind), a.row.target);
}

}  // namespace

std::string AchievementText::Title(const Achievement& a) {
  return LocalizationText::Filled(AchievementKinds::TitleId(a.kind), {Tier(a.tier)});
}

std::string AchievementText::Description(const Achievement& a) {
  return LocalizationText::Filled(AchievementKinds::DescriptionId(a.kind), {Count(a.row.target)});
}

std::string AchievementText::Progress(const Achievement& a) {
  return Count(CountSoFar(a)) + " / " + Count(a.row.target);
}

float AchievementText::Share(const Achievement& a) {
  if (!(a.row.target > 0.0)) return 1.0f;
  return static_cast<float>(std::clamp(CountSoFar(a) / a.row.target, 0.0, 1.0));
}

std::string AchievementText::ReachedOn(const Achievement& a) {
  const std::optional<std::string> when = AchievementMarks::ReachedAt(a.row.id);
  if (!when) return "";
  return LocalizationText::Filled(LocalizationIds::goal_reached_on, {*when});
}

std::string AchievementText::Diamonds(const Achievement& a) { return "+" + std::to_string(a.row.diamonds); }

std::string AchievementText::Tier(int tier) {
  static constexpr std::array<const char*, 10> kNumerals = {"I",  "II",  "III",  "IV", "V",
                                                            "VI", "VII", "VIII", "IX", "X"};
  if (tier >= 1 && tier <= static_cast<int>(kNumerals.size())) return kNumerals[tier - 1];
  return std::to_string(tier);
}

}  // namespace cacao
