/*
 * Reads and writes sign-in counters straight through the settings store, with a default for an
 * absent key; every setter saves at once.
 */
#include "game/state/HomeData.h"

#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/StoreKeys.h"

namespace cacao {

int HomeData::SignDay() { return GameData::Store().GetInt(StoreKeys::SignDay, StoreKeys::SignDayDefault); }

void HomeData::SetSignDay(int value) {
  GameData::Store().SetInt(StoreKeys::SignDay, value);
  GameData::SaveNow();
}

int HomeData::SignNum() { return GameData::Store().GetInt(StoreKeys::SignNum, 0); }

void HomeData::SetSignNum(int value) {
  // A count of 6 is stored as it is; 7 sets the group to 2, saved first in its own commit, and
  // stores 0.
  if (value > 6) {
    SetSignGrounp(2);
    value = 0;
  }
  GameData::Store().SetInt(StoreKeys::SignNum, value);
  GameData::SaveNow();
}

int HomeData::SignGrounp() { return GameData::Store().GetInt(StoreKeys::SignGrounp, StoreKeys::SignGrounpDefault); }

void HomeData::SetSignGrounp(int value) {
  GameData::Store().SetInt(StoreKeys::SignGrounp, value);
  GameData::SaveNow();
}

}  // namespace cacao
