/*
 * Works out what the owned bonus levels make a sale worth, from a count in the save and the cap
 * and amount of one shop item. Factor and AddLevel both take the count from Owned, which limits it
 * to the cap and rewrites an unusable one. Without the item the cap is 0 and the factor 1.
 */
#include "game/state/SalesBonus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/state/DiamondShopModel.h"
#include "game/state/GameData.h"
#include "game/state/StoreKeys.h"

namespace cacao {
namespace {

const DiamondShopModel::Item* Item() { return DiamondShopModel::Instance().Find(DiamondShopModel::Effect::SalesBonus); }

}  // namespace

int SalesBonus::Cap() {
  const DiamondShopModel::Item* item = Item();
  return item ? std::max(0, item->row.cap) : 0;
}

int SalesBonus::Owned() {
  SettingsStore& store = GameData::Store();
  const std::optional<SettingsStore::ValueType> type = store.TypeOf(StoreKeys::ShopSalesBonus);
  if (!type) return 0;
  const int cap = Cap();
  double amount = std::numeric_limits<double>::quiet_NaN();  // a text is no count
  if (*type == SettingsStore::ValueType::Int) {
    const int stored = store.GetInt(StoreKeys::ShopSalesBonus, 0);
    // Levels bought under a higher cap stay the player's in the save; the cap is what counts.
    if (stored >= 0) return std::min(stored, cap);
    amount = stored;
  } else if (*type == SettingsStore::ValueType::Float) {
    amount = store.GetFloat(StoreKeys::ShopSalesBonus, 0.0f);
  }
  // Not a number is tested first, since clamp lets it through and its cast to int is undefined.
  // With a cap of 10, a stored -3 becomes 0 and a float 7.9 becomes 7.
  const int mended = std::isnan(amount) ? 0 : static_cast<int>(std::clamp(amount, 0.0, double(cap)));
  Log::Error("the saved ", StoreKeys::ShopSalesBonus, " was unusable (", amount, "); it counts as ", mended);
  store.SetInt(StoreKeys::ShopSalesBonus, mended);
  GameData::SaveNow();
  return mended;
}

float SalesBonus::Factor() {
  const DiamondShopModel::Item* item = Item();
  // The negated test also catches an amount that is not a number. Three levels of 0.05 give 1.15.
  if (!item || !(item->row.amount > 0.0)) return 1.0f;
  return static_cast<float>(1.0 + static_cast<double>(Owned()) * item->row.amount);
}

void SalesBonus::AddLevel() { GameData::Store().SetInt(StoreKeys::ShopSalesBonus, std::min(Owned() + 1, Cap())); }

}  // namespace cacao
