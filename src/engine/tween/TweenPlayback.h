#pragma once
#include "engine/tween/TweenState.h"

namespace cacao {

// The timeline of one tween: its delay, start (when it takes its start values), loops,
// waypoints, sequence children and end. Every user callback may start or kill tweens,
// this one included: after each call the tween checks whether it is still running.
class TweenPlayback {
 public:
  // Moves the tween on by `delta` seconds of its own time.
  static void Advance(TweenState& s, float delta);
  // Jumps to the end: the end value is set and the remaining callbacks run in order.
  static void Complete(TweenState& s);
  // Delay plus every loop; what a sequence reserves for a child.
  static double Length(const TweenState& s);

 private:
  static bool TargetAlive(const TweenState& s);
  static void Start(TweenState& s);
  static void Run(TweenState& s, double elapsed);
  static void RunSequence(TweenState& s, double elapsed);
  static void Finish(TweenState& s);
  static void Show(TweenState& s, float linearT, bool forward);
  static void PassWaypoints(TweenState& s, float distance);
  static void EndRunning(TweenState& s);
};

}  // namespace cacao
