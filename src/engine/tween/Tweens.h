#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace cacao {

class Object;
class GameObject;
class Transform;
class RectTransform;

// The game's way to start motion. Each function starts a tween on game time with the
// default easing and returns its handle for further settings:
//   Tweens::PathMove(transform(), path, speed, PathType::CatmullRom)
//       .SpeedBased().SetEase(Ease::Linear).SetLookAlongPath()
//       .OnWaypoint([this](int i) { if (i == 8) Sell(); }).OnComplete([this] { Back(); });
// Start values are read when a tween starts (after its delay), not when it is made.
// A duration of zero or less ends the tween in the frame's tween pass; a target that is
// not a number is refused with an error in the log and a dead handle.
class Tweens {
 public:
  // Transforms.
  static Tween Move(Transform& target, const glm::vec3& to, float duration);
  static Tween LocalMove(Transform& target, const glm::vec3& to, float duration);
  static Tween MoveY(Transform& target, float to, float duration);
  static Tween LocalMoveX(Transform& target, float to, float duration);
  static Tween LocalMoveY(Transform& target, float to, float duration);
  static Tween Scale(Transform& target, const glm::vec3& to, float duration);
  static Tween Scale(Transform& target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }
  // To world or local Euler angles (degrees), the shortest way round.
  static Tween Rotate(Transform& target, const glm::vec3& eulerDegrees, float duration);
  static Tween LocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration);
  static Tween RotateQuaternion(Transform& target, const glm::quat& to, float duration);
  static Tween LocalRotateQuaternion(Transform& target, const glm::quat& to, float duration);
  static Tween AnchoredMove(RectTransform& target, const glm::vec2& to, float duration);
  static Tween SizeDelta(RectTransform& target, const glm::vec2& to, float duration);

  // Through `points` in world space, from where the mover stands when the tween starts.
  // The number is a duration, or a speed after SpeedBased(). Either way the mover keeps
  // an even pace along the curve, shaped only by the easing.
  static Tween PathMove(Transform& target, std::span<const glm::vec3> points, float durationOrSpeed,
                        PathType type = PathType::Linear);

  // Shakes about the local position or local Euler angles; they come back to rest at the
  // end of each loop. `vibrato` is swings per second, `randomness` degrees of scatter.
  static Tween ShakePosition(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static Tween ShakeRotation(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  // A push by `punch` that springs back: `vibrato` half-swings, `elasticity` (0..1) how far
  // it swings past the start.
  static Tween PunchPosition(Transform& target, const glm::vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform& target, const glm::vec3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  static Tween PunchRotation(Transform& target, const glm::vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);

  // Any value of a scene object, through a getter and a setter (a camera's size, an
  // image's colour, a group's opacity). The tween stops when `target` is destroyed and is
  // killed with it by Kill(target).
  static Tween To(Object& target, SmallFunction<float()> get, SmallFunction<void(float)> set, float to, float duration);
  static Tween To(Object& target, SmallFunction<glm::vec2()> get, SmallFunction<void(glm::vec2)> set,
                  const glm::vec2& to, float duration);
  static Tween To(Object& target, SmallFunction<glm::vec3()> get, SmallFunction<void(glm::vec3)> set,
                  const glm::vec3& to, float duration);
  static Tween To(Object& target, SmallFunction<glm::vec4()> get, SmallFunction<void(glm::vec4)> set,
                  const glm::vec4& to, float duration);
  // A colour (r, g, b, a) to another colour, or only its opacity to `alpha`.
  static Tween Color(Object& target, SmallFunction<glm::vec4()> get, SmallFunction<void(glm::vec4)> set,
                     const glm::vec4& to, float duration);
  static Tween Fade(Object& target, SmallFunction<glm::vec4()> get, SmallFunction<void(glm::vec4)> set, float alpha,
                    float duration);

  // `callback` after `seconds` (game time unless SetRealTime()).
  static Tween DelayedCall(float seconds, SmallFunction<void()> callback);
  static TweenSequence Sequence();

  // Ends the tweens on a target (a GameObject: those on it, its transform and its
  // components); with
  // `complete` they jump to their ends and call back. Returns how many were running.
  static int Kill(const Transform& target, bool complete = false);
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const GameObject& target, bool complete = false);
  static int KillAll(bool complete = false);
  static int RunningOn(const void* target);
};

}  // namespace cacao
