#include "game/timing/OfflinePending.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/store/SettingsStore.h"
#include "game/state/GameData.h"
#include "game/state/StoreKeys.h"
#include "game/state/Tally.h"

namespace cacao {
namespace {
int AddSeconds(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}
}  // namespace

std::optional<OfflinePending> OfflinePending::Load() {
  SettingsStore& store = GameData::Store();
  if (!store.HasKey(StoreKeys::OfflinePendingCoins)) return std::nullopt;
  OfflinePending pending;
  const float coins = store.GetFloat(StoreKeys::OfflinePendingCoins, 0.0f);
  // A damaged amount pays nothing rather than a wallet of NaN or a debt.
  pending.coins = std::isfinite(coins) && coins > 0.0f ? coins : 0.0f;
  pending.awaySeconds = std::max(store.GetInt(StoreKeys::OfflinePendingAway, 0), 0);
  pending.countedSeconds = std::max(store.GetInt(StoreKeys::OfflinePendingCounted, 0), 0);
  return pending;
}

OfflinePending OfflinePending::Add(const OfflineReward& reward) {
  OfflinePending sum = Load().value_or(OfflinePending{});
  sum.coins += reward.coinValue;
  sum.awaySeconds = AddSeconds(sum.awaySeconds, reward.awaySeconds);
  sum.countedSeconds = AddSeconds(sum.countedSeconds, reward.countedSeconds);
  SettingsStore& store = GameData::Store();
  store.SetFloat(StoreKeys::OfflinePendingCoins, sum.coins);
  store.SetInt(StoreKeys::OfflinePendingAway, sum.awaySeconds);
  store.SetInt(StoreKeys::OfflinePendingCounted, sum.countedSeconds);
  return sum;
}

float OfflinePending::Pay(float multiplier) {
  const std::optional<OfflinePending> pending = Load();
  if (!pending) return 0.0f;
  SettingsStore& store = GameData::Store();
  store.DeleteKey(StoreKeys::OfflinePendingCoins);
  store.DeleteKey(StoreKeys::OfflinePendingAway);
  store.DeleteKey(StoreKeys::OfflinePendingCounted);
  // The coin setter saves: the new balance and the cleared amount go in the same transaction.
  const float coins = pending->coins * multiplier;
  // The trucks' sales while away count toward the season's beans; a video's extra is a reward.
  Tally::Add(Tally::Count::CoinsEarned, pending->coins);
  Tally::Add(Tally::Count::SecondsAway, pending->countedSeconds);
  GameData::SetGameCoin(GameData::GameCoin() + coins);
  return coins;
}

}  // namespace cacao
