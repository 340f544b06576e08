/*
 * Keeps one countdown per area, found by the area's place in TableCheck::kAreas. Given starts it,
 * CountDown lowers it and Due reads it; a name not in the list is ignored by Given and is due at
 * once.
 */
#include "game/state/FreeUpgradePacing.h"

#include "game/state/GloBalModel.h"
#include "game/state/TableCheck.h"

namespace cacao {

int FreeUpgradePacing::AreaIndex(std::string_view area) {
  for (std::size_t i = 0; i < TableCheck::kAreas.size(); ++i) {
    if (area == TableCheck::kAreas[i]) return static_cast<int>(i);
  }
  return -1;
}

bool FreeUpgradePacing::Due(std::string_view area) { return Wait(area) <= 0.0f; }

void FreeUpgradePacing::Given(std::string_view area) {
  const int index = AreaIndex(area);
  if (index < 0) return;
  // Overwrites what was left, so waits do not add up. The array has three slots, one per index
  // AreaIndex may return.
  waits_[static_cast<std::size_t>(index)] = GloBalModel::Config(GlobalNum::FreeUpgrade_CDTime);
}

void FreeUpgradePacing::CountDown(float seconds) {
  // Stops at 0: 0.01 left and a step of 0.02 gives 0, not -0.01.
  for (float& wait : waits_) wait = wait > seconds ? wait - seconds : 0.0f;
}

float FreeUpgradePacing::Wait(std::string_view area) {
  const int index = AreaIndex(area);
  return index < 0 ? 0.0f : waits_[static_cast<std::size_t>(index)];
}

void FreeUpgradePacing::Reset() { waits_.fill(0.0f); }

}  // namespace cacao
