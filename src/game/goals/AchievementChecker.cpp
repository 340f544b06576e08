/*
 * Turns changes in the player's counts into announced and paid achievements. Start caches the next
 * unreached tier of each kind; Update compares those with the counts, shows a banner for the first
 * one due, hands it to Reach for the mark and the diamonds, and rebuilds the cache.
 */
#include "game/goals/AchievementChecker.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/goals/AchievementBanner.h"
#include "game/goals/AchievementMarks.h"
#include "game/state/DataManager.h"
#include "game/state/Tally.h"
#include "game/timing/GameTimer.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(AchievementChecker)

AchievementChecker* AchievementChecker::AddTo(World& world) {
  return world.Create(kObjectName)->AddComponent<AchievementChecker>();
}

std::vector<const AchievementModel::Achievement*> AchievementChecker::NextTiers() {
  std::vector<const AchievementModel::Achievement*> next;
  std::set<AchievementKinds::Kind> found;
  for (const AchievementModel::Achievement& a : AchievementModel::Instance().achievements()) {
    // The first unmarked row of a kind wins; a kind whose rows are all marked adds nothing.
    if (found.count(a.kind) || AchievementMarks::Reached(a.row.id)) continue;
    found.insert(a.kind);
    next.push_back(&a);
  }
  return next;
}

void AchievementChecker::Reach(const AchievementModel::Achievement& a, AchievementBanner* banner) {
  Log::Info("achievement ", a.row.id, " reached: +", a.row.diamonds, " diamonds");
  AchievementMarks::Mark(a.row.id, GameTimer::LocalClockText("%Y-%m-%d %H:%M"));
  RectTransform* from = banner ? banner->FlyFrom() : nullptr;
  if (from)
    DataManager::Instance().ADDDiam(a.row.diamonds, *from);
  else
    DataManager::Instance().ADDDiam(a.row.diamonds);
}

void AchievementChecker::Start() { next_ = NextTiers(); }

void AchievementChecker::Update() {
  if (banner_) return;  // the one on screen goes first
  const std::uint64_t changes = Tally::Changes();
  if (lookedAt_ == changes) return;
  for (const AchievementModel::Achievement* due : next_) {
    if (AchievementKinds::Progress(due->kind) < due->row.target) continue;
    AchievementBanner* banner = AchievementBanner::Show(*due);
    // With no banner made, this Ref is empty and the next frame looks again without waiting.
    banner_ = Ref<AchievementBanner>(banner);
    Reach(*due, banner);
    // Replacing next_ ends the life of the elements being looped over, so the return must follow
    // directly.
    next_ = NextTiers();
    return;  // the next look, once this banner has gone, may find another due
  }
  // Reached only when nothing was due; after an announcement the old value stays, so another look
  // follows even if no count moves.
  lookedAt_ = changes;
}

}  // namespace cacao
