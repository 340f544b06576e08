#pragma once

namespace cacao {

// Runs every tween of the game. The engine advances game-time tweens after the delayed
// calls of a frame and real-time tweens right after them.
class TweenManager {
 public:
  static TweenManager& Current();
  void UpdateGameTime(float scaledDeltaSeconds);
  void UpdateRealTime(float realDeltaSeconds);
  void Clear();
};

}  // namespace cacao
