#include "game/timing/OfflineReward.h"

#include "game/state/GloBalModel.h"

namespace cacao {

OfflineReward OfflineReward::For(int awaySeconds) {
  return For(awaySeconds, ChainInputs::FromGameValue(), ChainConstants::FromTables(),
             GloBalModel::Config(GlobalNum::OfflineReward_MaxTime));
}

OfflineReward OfflineReward::For(int awaySeconds, const ChainInputs& inputs, const ChainConstants& constants,
                                 float maxTimeSeconds) {
  OfflineReward reward;
  reward.awaySeconds = awaySeconds > 0 ? awaySeconds : 0;
  // The cap comes first: a clock years ahead never reaches the multiplication.
  const int cap = maxTimeSeconds > 0.0f ? static_cast<int>(maxTimeSeconds) : 0;
  reward.countedSeconds = reward.awaySeconds < cap ? reward.awaySeconds : cap;
  reward.chain = ChainModel::Compute(inputs, constants);
  // The formula's order: the forklifts replace the farmers only when strictly slower, the
  // trucks replace the rate also when equal.
  const ChainThroughput& c = reward.chain;
  reward.slowest = c.forklifts < c.farmers ? ChainLink::Forklifts : ChainLink::Farmers;
  const float rate = reward.slowest == ChainLink::Forklifts ? c.forklifts : c.farmers;
  if (c.trucks <= rate) reward.slowest = ChainLink::Trucks;
  // The beans' bonus counts as it does on every sale made in play.
  reward.coinValue =
      c.offlineRate * static_cast<float>(reward.countedSeconds) * inputs.ChocolateUnitPrice * inputs.IncomeMultiplier;
  return reward;
}

}  // namespace cacao
