#pragma once
#include "game/state/ChainModel.h"

namespace cacao {

// What the time away pays: the chain's pace as the offline pay reckons it (farmers,
// forklifts and trucks, the slowest of them sets the rate), times the counted seconds,
// times the unit price, in single precision. Boosts and double earnings do not enter it.
struct OfflineReward {
  int awaySeconds = 0;     // as measured, never below 0
  int countedSeconds = 0;  // at most OfflineReward_MaxTime
  float coinValue = 0.0f;
  ChainThroughput chain;
  // The one of farmers, forklifts and trucks that set the rate.
  ChainLink slowest = ChainLink::Farmers;

  // From the game values and global constants in force now.
  static OfflineReward For(int awaySeconds);
  static OfflineReward For(int awaySeconds, const ChainInputs& inputs, const ChainConstants& constants,
                           float maxTimeSeconds);
};

}  // namespace cacao
