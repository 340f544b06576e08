/*
 * Reads the stored tutorial step; a missing one counts as 0, not finished.
 */
#include "game/plantation/GuideGate.h"

#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"

namespace cacao {

bool GuideGate::TutorialOver() { return GameData::Store().GetInt("GuideCount", 0) == kFinished; }

}  // namespace cacao
