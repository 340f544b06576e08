/*
 * Keeps one countdown per offer in memory and mirrors each change into the settings store. Load
 * has to run before the rests are read or counted down, since the memory starts at zero, which
 * means no rest. Changes reach memory first, then Store copies them; nothing here commits the
 * save. The free-upgrade functions turn an area's name into an offer and use the same rests.
 */
#include "game/state/OfferRests.h"

#include <array>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/GloBalModel.h"
#include "game/state/TableCheck.h"

namespace cacao {
namespace {

// Whole keys, so the fixed step's writes build no strings.
constexpr std::array<const char*, static_cast<std::size_t>(OfferRests::Offer::Count)> kKeys = {
    "OfferRest_WorkerSpeed",
    "OfferRest_ForkliftSpeed",
    "OfferRest_TruckSpeed",
    "OfferRest_DoubleEarnings",
    "OfferRest_FreeUpgradePlantation",
    "OfferRest_FreeUpgradeProduction",
    "OfferRest_FreeUpgradeOffice",
    "OfferRest_FreeCoinCar"};

const char* Key(OfferRests::Offer offer) { return kKeys[static_cast<std::size_t>(offer)]; }

}  // namespace

OfferRests::Seconds& OfferRests::Lefts() {
  struct Rests {
    Seconds left{};
  };
  return Engine::Current().run().Get<Rests>().left;
}

void OfferRests::Load() {
  Seconds& left = Lefts();
  for (std::size_t i = 0; i < left.size(); ++i) {
    // An absent key reads as 0 and passes the check below, so a fresh save logs nothing.
    const float stored = GameData::Store().GetFloat(Key(static_cast<Offer>(i)), 0.0f);
    // Negative or not a number: damage, not a rest. A rest longer than a day is no rest a table
    // gives either.
    if (!(stored >= 0.0f && stored <= 86400.0f)) {
      Log::Warning("The save's ", kKeys[i], " is ", stored, ": read as no rest");
      left[i] = 0.0;
      Store(static_cast<Offer>(i));
      continue;
    }
    left[i] = stored;
  }
}

bool OfferRests::Kept(Offer offer) { return GameData::Store().HasKey(Key(offer)); }

float OfferRests::Left(Offer offer) { return static_cast<float>(Lefts()[static_cast<std::size_t>(offer)]); }

void OfferRests::Rest(Offer offer, float seconds) {
  // Zero, a negative length and not a number all end the rest at once.
  Lefts()[static_cast<std::size_t>(offer)] = seconds > 0.0f ? seconds : 0.0;
  Store(offer);
}

// Only the stored copy is narrowed to a float; the countdown goes on from the double.
void OfferRests::Store(Offer offer) { GameData::Store().SetFloat(Key(offer), Left(offer)); }

int OfferRests::FreeUpgradeOf(std::string_view area) {
  for (std::size_t i = 0; i < TableCheck::kAreas.size(); ++i) {
    // The area list must keep the order of the three free-upgrade enumerators: index 1 gives 4 + 1
    // = 5, FreeUpgradeProduction. A fourth area would land on FreeCoinCar.
    if (area == TableCheck::kAreas[i]) return static_cast<int>(Offer::FreeUpgradePlantation) + static_cast<int>(i);
  }
  return -1;
}

bool OfferRests::FreeUpgradeDue(std::string_view area) {
  const int offer = FreeUpgradeOf(area);
  // The test for -1 comes first, because Left would use it as an array index.
  return offer < 0 || Left(static_cast<Offer>(offer)) <= 0.0f;
}

void OfferRests::FreeUpgradeGiven(std::string_view area) {
  const int offer = FreeUpgradeOf(area);
  if (offer >= 0) Rest(static_cast<Offer>(offer), GloBalModel::Config(GlobalNum::FreeUpgrade_CDTime));
}

}  // namespace cacao
