#include "game/seasons/SeasonSale.h"

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "game/seasons/SeasonKeys.h"
#include "game/services/LaunchCtr.h"
#include "game/state/GameData.h"
#include "game/state/OfferRests.h"
#include "game/state/Season.h"
#include "game/state/StoreKeys.h"
#include "game/state/Tally.h"

namespace cacao {
namespace {

// The frame of this engine's last sale: the world of the old season lives on to the frame's end.
struct LastSale {
  std::int64_t frame = -1;
};

}  // namespace

bool SeasonSale::Sell() {
  LastSale& last = Engine::Current().run().Get<LastSale>();
  if (last.frame == Time::frameCount()) return false;
  if (!Season::SaleOffered()) return false;
  const int season = Season::Number();
  const int gained = Season::BeansASaleGivesNow();
  const int beans = Season::Beans() + gained;
  const double sales = Season::SeasonSales();

  // Every change below waits in memory for the one save at the end: one transaction.
  Tally::Add(Tally::Count::SeasonsSold);
  SettingsStore& store = GameData::Store();
  for (const std::string& key : store.Keys()) {
    const SeasonKeys::Rule* rule = SeasonKeys::RuleFor(key);
    if (rule == nullptr) {
      Log::Warning("the sale keeps ", key, ", a saved key no season list names");
      continue;
    }
    // Gone from the save, a key reads as a fresh game's value.
    if (rule->fate == SeasonKeys::Fate::Reset) store.DeleteKey(key);
  }
  store.SetInt(StoreKeys::Season, season < Season::kMaxSeason ? season + 1 : season);
  store.SetInt(StoreKeys::GoldenBeans, beans < Season::kMaxBeans ? beans : Season::kMaxBeans);
  GameData::SaveNow();
  last.frame = Time::frameCount();
  OfferRests::Load();  // the rests in memory as the save now has them: none

  Log::Info("season ", season, " sold after ", sales, " coins of sales: ", gained, " golden beans, ", beans,
            " held; season ", season + 1, " starts");
  SceneManager::Current().LoadScene(LaunchCtr::kGameScene);
  return true;
}

}  // namespace cacao
