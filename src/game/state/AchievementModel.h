#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/state/AchievementKinds.h"
#include "game/state/AchievementVO.h"

namespace cacao {

// The sheet "Doc/Achievement", read once: every achievement in sheet order, with its kind and
// its tier within the kind (1 for a kind's first row). A row of a kind the game does not know is
// left out, logged (the table check refuses it before the game starts).
class AchievementModel : public Singleton<AchievementModel> {
 public:
  struct Achievement {
    AchievementVO row;
    AchievementKinds::Kind kind;
    int tier = 1;
  };

  AchievementModel();
  // From a given text (tests); absent text leaves the sheet empty.
  explicit AchievementModel(const std::optional<std::string>& text);

  const std::vector<Achievement>& achievements() const { return achievements_; }
  const Achievement* Find(std::string_view id) const;

 private:
  std::vector<Achievement> achievements_;
};

}  // namespace cacao
