/*
 * Reads and writes the stored switch choice; Current overrides it with kOne without touching the
 * save, so the player's choice is back once the tutorial is over.
 */
#include "game/upgrades/BuyAmount.h"

#include "game/state/PlayerSettings.h"
#include "game/state/StoreKeys.h"
#include "game/tutorial/GuideData.h"

namespace cacao {

int BuyAmount::Chosen() { return PlayerSettings::ReadChoice(StoreKeys::BuyAmount, {kOne, kTen, kMax}, kOne); }

void BuyAmount::Choose(int amount) {
  if (amount != kOne && amount != kTen && amount != kMax) return;
  PlayerSettings::Store(StoreKeys::BuyAmount, amount);
}

int BuyAmount::Current() { return GuideData::GuideCount() == GuideData::kOver ? Chosen() : kOne; }

}  // namespace cacao
