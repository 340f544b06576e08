#include "game/goals/DiamondShop.h"

#include "engine/core/Log.h"
#include "game/state/DataManager.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/SalesBonus.h"
#include "game/state/Season.h"
#include "game/timing/TimeManager.h"

namespace cacao {

using Effect = DiamondShopModel::Effect;

bool DiamondShop::Offered(const Item& item) {
  switch (item.effect) {
    case Effect::EndOfferRests:
      return TimeManager::OffersResting();
    case Effect::DoubleEarnings:
      return GameData::DoubleEarningsTime() < GloBalModel::Config(GlobalNum::DoubleOutputMaxTime);
    case Effect::SalesBonus:
      return SalesBonus::Owned() < SalesBonus::Cap();
  }
  return false;
}

bool DiamondShop::Buy(const Item& item) {
  if (!Offered(item)) return false;
  if (GameData::GameDiam() < item.row.price) {
    DataManager::Instance().ADDDiam(-item.row.price);  // refused: the tip says why
    return false;
  }
  // The effect goes into the store unsaved; the payment's save commits both together.
  Apply(item);
  if (!DataManager::Instance().ADDDiam(-item.row.price)) return false;
  Log::Info("diamond shop: ", item.row.id, " bought for ", item.row.price, " diamonds");
  return true;
}

void DiamondShop::Apply(const Item& item) {
  switch (item.effect) {
    case Effect::EndOfferRests:
      TimeManager::Instance().EndOfferRests();
      break;
    case Effect::DoubleEarnings:
      // Held at DoubleOutputMaxTime by the clock's own store.
      GameData::CountDoubleEarningsTime(GameData::DoubleEarningsTime() + static_cast<float>(item.row.amount));
      break;
    case Effect::SalesBonus:
      SalesBonus::AddLevel();
      // The running game's multiplier follows at once: the trucks, the offline pay and every
      // prediction read it there.
      GameValue::IncomeMultiplier = Season::IncomeMultiplier();
      break;
  }
}

}  // namespace cacao
