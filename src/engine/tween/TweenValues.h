#pragma once
#include "engine/tween/TweenState.h"

namespace cacao {

// The values a tween drives: what it reads from its target when it starts and what it
// writes at each point of its timeline.
class TweenValues {
 public:
  // Takes the start values (and builds a path's curve). Returns the distance the tween
  // covers, which a speed-based tween turns into its duration.
  static float Capture(TweenState& s);
  // Writes the value at linear time `t` in [0, 1] of one loop; returns the eased time.
  static float Apply(TweenState& s, float t);

  // Where a mover must stand to count as standing on a path's first point.
  static constexpr float kWaypointTolerance = 0.001f;

 private:
  // Takes `current` as the start value; returns the distance to the end value.
  static float StartFrom(TweenState& s, const glm::vec4& current);
  static float CaptureCustom(TweenState& s);
  static void CapturePath(TweenState& s);
  static void ApplyPath(TweenState& s, float eased);
  static void PrepareLocalRide(TweenState& s);
  static bool RideLocally(TweenState& s, float distance);
  static void ApplyCustom(TweenState& s, float eased);
  static glm::vec3 ShakeOffset(const TweenState& s, float eased);
  static glm::vec3 ShakeKey(const TweenState& s, int key, int keys);
  static glm::vec3 PunchOffset(const TweenState& s, float eased);
};

}  // namespace cacao
