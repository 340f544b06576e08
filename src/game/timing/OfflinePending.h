#pragma once
#include <optional>

#include "game/timing/OfflineReward.h"

namespace cacao {

// The offline pay that waits for the player's tap, kept in the save from the moment it is
// measured until it is paid: a window closed, a crash or a kill while the offline page is
// open loses nothing, and the next start offers it again. Paying it and clearing it are one
// save, so no kill can pay it twice.
struct OfflinePending {
  float coins = 0.0f;
  int awaySeconds = 0;
  int countedSeconds = 0;

  // What waits in the save, if anything.
  static std::optional<OfflinePending> Load();
  // Adds an absence's pay to what waits (in memory; the caller saves it together with the
  // moment it was measured to) and returns the sum.
  static OfflinePending Add(const OfflineReward& reward);
  // Pays what waits, `multiplier` times, clears it, and saves both at once; the coins paid
  // (0 when nothing waits).
  static float Pay(float multiplier);
};

}  // namespace cacao
