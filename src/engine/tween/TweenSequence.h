#pragma once
#include "engine/tween/Tween.h"

namespace cacao {

// Tweens played one after another or side by side on one timeline, with callbacks at
// chosen times. A tween given to a sequence is driven by it (its own time scale and clock
// no longer count); the sequence's delay, time scale and real-time setting apply to all.
// Children are added before the sequence's first pass; a sequence plays once.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  explicit TweenSequence(TweenState& state) : Tween(state) {}

  // After everything so far.
  TweenSequence& Append(Tween tween);
  // Alongside the last appended tween (at its start).
  TweenSequence& Join(Tween tween);
  // At `seconds` from the sequence's start.
  TweenSequence& Insert(float seconds, Tween tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(SmallFunction<void()> callback);
  TweenSequence& InsertCallback(float seconds, SmallFunction<void()> callback);

 private:
  void Place(float at, Tween tween, bool isAppend);
  void PlaceCallback(float at, SmallFunction<void()> callback);
};

}  // namespace cacao
