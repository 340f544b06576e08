#pragma once
#include <string>

#include "game/state/AchievementModel.h"

namespace cacao {

// How an achievement reads, in the player's language and number notation: its title (the
// kind's title with the tier, "Packer II"), what it asks ("Pack 10K boxes of chocolate"), how
// far the count has come ("4.2K / 10K") and, once reached, when.
class AchievementText {
 public:
  using Achievement = AchievementModel::Achievement;

  static std::string Title(const Achievement& a);
  static std::string Description(const Achievement& a);
  // The count and the target; a count past the target, or a reached one, reads as the target.
  static std::string Progress(const Achievement& a);
  // The share of the way to the target, 0 to 1 (1 once reached).
  static float Share(const Achievement& a);
  // "Reached 2027-01-03 14:20"; empty while it is not reached.
  static std::string ReachedOn(const Achievement& a);
  // "+20": the diamonds it pays.
  static std::string Diamonds(const Achievement& a);
  // "I", "II", ... "X", then the number itself.
  static std::string Tier(int tier);
};

}  // namespace cacao
