/*
 * Both ADDDiam overloads pass through Change, which refuses an overdraft, starts the optional fly
 * effect, stores the balance and then announces it.
 */
#include "game/state/DataManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/TipHook.h"
#include "game/core/TipIds.h"
#include "game/state/GameData.h"

namespace cacao {
namespace {
DataManager::DiamondFly& Fly() {
  static DataManager::DiamondFly fly;
  return fly;
}
}  // namespace

void DataManager::SetDiamondFly(DiamondFly fly) { Fly() = std::move(fly); }

bool DataManager::ADDDiam(int addValue) { return Change(addValue, nullptr); }

bool DataManager::ADDDiam(int addValue, RectTransform& rect) { return Change(addValue, &rect); }

bool DataManager::Change(int addValue, RectTransform* rect) {
  // Summed in 64 bits so that a large grant cannot overflow before the checks below.
  const long long balance = static_cast<long long>(GameData::GameDiam()) + addValue;
  if (balance < 0) {
    TipHook::Show(TipIds::tip_not_enough_diamonds);
    return false;
  }
  // Spending, a call without a rect or an effect not yet installed skips the flight; the balance
  // changes all the same.
  if (rect != nullptr && addValue > 0 && Fly()) Fly()(*rect);
  // A balance beyond what the counter holds stays at the top rather than wrapping round.
  GameData::SetGameDiam(static_cast<int>(std::min<long long>(balance, std::numeric_limits<int>::max())));
  // Sent after the balance is stored, so a listener that reads it sees the new figure.
  MessageCenter::Instance().Send(MessageName::ADD_Diam);
  return true;
}

}  // namespace cacao
