#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/state/AchievementModel.h"

namespace cacao {

class AchievementBanner;
class World;

// Watches the player's counts for the achievements: in each frame after a count has changed
// (Tally::Changes) it compares every kind's count with the kind's next unreached target and
// announces the first one reached, with its banner, its mark and its diamonds. The mark is stored without a save and
// the diamonds' setter saves both, in one commit: a game killed before that commit has neither, and the next start
// finds the count still at or past the target and pays then, so every achievement pays exactly once. Two reached
// together are announced one after the other, each when the banner before has gone.
class AchievementChecker : public Component {
  CACAO_COMPONENT(AchievementChecker)

 public:
  static constexpr const char* kObjectName = "Achievements";

  // The game scene's checker, on an object of its own in `world`.
  static AchievementChecker* AddTo(World& world);

  // Each kind's next unreached tier (the first unmarked row of the kind), in the sheet's order.
  static std::vector<const AchievementModel::Achievement*> NextTiers();
  // Marks `a` reached now and pays its diamonds (flying from `banner` when there is one).
  static void Reach(const AchievementModel::Achievement& a, AchievementBanner* banner);

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<AchievementBanner> banner_;
  // Read from the marks at the start and after each achievement: a frame's look reads only the
  // counts.
  std::vector<const AchievementModel::Achievement*> next_;
  // The counts' changes at the last look that found nothing due: until they move, there is
  // nothing to read again (none yet: the first frame looks).
  std::optional<std::uint64_t> lookedAt_;
};

}  // namespace cacao
