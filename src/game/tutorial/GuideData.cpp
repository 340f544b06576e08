/*
 * Reads and writes the tutorial step in the game's store; with nothing stored yet, the step is 0.
 */
#include "game/tutorial/GuideData.h"

#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/StoreKeys.h"

namespace cacao {

int GuideData::GuideCount() { return GameData::Store().GetInt(StoreKeys::GuideCount, 0); }

void GuideData::SetGuideCount(int step) {
  GameData::Store().SetInt(StoreKeys::GuideCount, step);
  GameData::SaveNow();
}

}  // namespace cacao
