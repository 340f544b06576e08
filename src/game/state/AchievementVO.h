#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// One row of the sheet "Doc/Achievement": an achievement's id, the kind of count it reads
// (AchievementKinds), the count that reaches it, the diamonds it pays once and its icon (a sprite
// "Atlas/name"). The rows of a kind are its tiers, in order, each target above the one before.
struct AchievementVO {
  std::string id;
  std::string kind;
  double target = 0.0;
  std::int32_t diamonds = 0;
  std::string icon;

  void Fields(JsonFields& f) { f("id", id)("kind", kind)("target", target)("diamonds", diamonds)("icon", icon); }
};

struct AchievementList {
  std::vector<AchievementVO> achievements;
  void Fields(JsonFields& f) { f("achievements", achievements); }
};

}  // namespace cacao
