#pragma once
#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/SmallFunction.h"
#include "engine/tween/TweenState.h"

namespace cacao {

// A handle to one running tween, made by the Tweens functions. Settings chain while the
// tween is being made (`Tweens::Scale(plane, 1.0f, 0.2f).SetEase(Ease::OutBack)`); a
// tween is advanced from the next tween pass. The handle reads as dead once the tween has
// completed or was killed (its pooled record may already serve another tween), and every
// call on a dead handle does nothing, so game code can keep a handle without checks.
class Tween {
 public:
  Tween() = default;

  bool IsActive() const { return Live() != nullptr; }
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& other) const { return state_ == other.state_ && generation_ == other.generation_; }

  // Settings.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `loops` -1 repeats forever. Sequences play once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The tween's number is a speed (units per second; degrees per second for rotations)
  // instead of a duration.
  Tween& SpeedBased();
  // The end value is an offset from the start value (moves, scales, rectangles, values;
  // rotations always turn to the angles given).
  Tween& SetRelative();
  // Runs on real time: unaffected by the game's time scale.
  Tween& SetRealTime(bool realTime = true);
  // Path tweens: turn the mover to face along the path; inverted, it backs along it.
  Tween& SetLookAlongPath(bool invertForward = false);
  // Path tweens: length samples per Catmull-Rom segment (10 unless set).
  Tween& SetResolution(int samplesPerSegment);
  // Ties a tween without a target of its own (a delayed call, a sequence) to `owner`: it
  // stops quietly when the owner is destroyed and is ended by Tweens::Kill(owner).
  Tween& SetTarget(Object& owner);
  Tween& OnComplete(SmallFunction<void()> callback);
  Tween& OnUpdate(SmallFunction<void()> callback);
  // Path tweens: called once for each waypoint passed, in order, from waypoint 0.
  Tween& OnWaypoint(SmallFunction<void(int)> callback);

  // Control, also while running.
  Tween& SetTimeScale(float scale);
  float timeScale() const;
  // Without `complete` the tween stops where it is and no callback runs; with it, it
  // jumps to its end and its remaining callbacks run.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  // Seconds of the tween's own time since it started (after its delay); 0 before.
  float elapsed() const;
  // Seconds of one loop; a speed-based tween knows it only once started.
  float duration() const;

  // For the engine's tween functions.
  explicit Tween(TweenState& state) : state_(&state), generation_(state.generation) {}
  TweenState* Live() const;

 protected:
  // Settings may only change before the tween's first pass.
  TweenState* Unstarted(const char* what) const;

  TweenState* state_ = nullptr;
  std::uint32_t generation_ = 0;
};

}  // namespace cacao
