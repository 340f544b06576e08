/*
 * Turns each request for motion into a filled-in tween state: the numbers are checked, a state of
 * the right kind is acquired from the current TweenManager, bound to its target and given its end
 * value, and a handle to it is returned. The check comes before the acquire, so a refused request
 * takes no state and returns an empty handle. Start values are not read here; TweenValues::Capture
 * takes them later, from the fields that the kind calls for. Killing and counting go back to the
 * manager by target address.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace cacao {
namespace {

bool Finite(float v) { return std::isfinite(v); }
template <int N>
bool Finite(const glm::vec<N, float>& v) {
  for (int i = 0; i < N; ++i) {
    if (!std::isfinite(v[i])) return false;
  }
  return true;
}
bool Finite(const glm::quat& q) { return Finite(glm::vec4(q.x, q.y, q.z, q.w)); }

// A duration may be infinite (a wait for ever) or negative (done at once), never NaN.
bool Refused(const char* what, bool finiteTarget, float duration) {
  if (finiteTarget && !std::isnan(duration)) return false;
  // When both numbers are bad, the target is the one named.
  Log::Error("tween refused: the ", what, finiteTarget ? " duration" : " target", " is not a number");
  return true;
}

// Negative durations become 0 and infinity passes through. NaN would also come out as 0 here, so
// callers run Refused first.
TweenState& Make(TweenKind kind, float duration) {
  TweenState& s = TweenManager::Current().Acquire(kind);
  s.duration = std::max(0.0f, duration);
  return s;
}

// The transform's address is the key that Kill and RunningOn match, while the life that is watched
// is its game object's.
TweenState& OnTransform(TweenKind kind, Transform& target, float duration) {
  TweenState& s = Make(kind, duration);
  s.transform = &target;
  TweenManager::Current().SetTarget(s, &target);
  s.targetLife.Reset(&target.gameObject());
  s.hasTarget = true;
  return s;
}

// Here the object is both the key and the life watched. The transform is not set, because a Custom
// tween reaches its value only through its accessors.
TweenState& OnObject(Object& target, float duration) {
  TweenState& s = Make(TweenKind::Custom, duration);
  TweenManager::Current().SetTarget(s, &target);
  s.targetLife.Reset(&target);
  s.hasTarget = true;
  return s;
}

Tween VectorTween(const char* what, TweenKind kind, Transform& target, const glm::vec3& to, float duration) {
  if (Refused(what, Finite(to), duration)) return {};
  TweenState& s = OnTransform(kind, target, duration);
  // Capture also widens the start with w = 0, so w adds nothing to the distance: (1, 0, 0) to (4,
  // 4, 0) measures 5.
  s.to = glm::vec4(to, 0.0f);
  return Tween(s);
}

Tween AxisTween(const char* what, TweenKind kind, int axis, Transform& target, float to, float duration) {
  if (Refused(what, Finite(to), duration)) return {};
  TweenState& s = OnTransform(kind, target, duration);
  s.axis = axis;
  // The end value sits in x whichever axis is driven; `axis` only picks the component read and
  // written on the transform. Apply re-reads the other two each time, so an x and a y tween can
  // run together.
  s.to.x = to;
  return Tween(s);
}

Tween RotationTween(TweenKind kind, Transform& target, const glm::quat& to, float duration) {
  if (Refused("rotation", Finite(to), duration)) return {};
  TweenState& s = OnTransform(kind, target, duration);
  // Capture takes the dot product of both rotations as the cosine of half the angle, which holds
  // only for unit quaternions: 0.7071 means 90 degrees, but a doubled target would give 1.414, be
  // clamped to 1 and measure 0.
  s.qTo = glm::normalize(to);
  return Tween(s);
}

// Sets the target twice: as a transform for the key and the life, and as `rect`, through which
// Capture and Apply reach the fields.
Tween RectTween(const char* what, TweenKind kind, RectTransform& target, const glm::vec2& to, float duration) {
  if (Refused(what, Finite(to), duration)) return {};
  TweenState& s = OnTransform(kind, target, duration);
  s.rect = &target;
  s.to = glm::vec4(to, 0.0f, 0.0f);
  return Tween(s);
}

// Shared by shakes and punches. `spread` fills two fields because ShakeKey reads it as
// `randomness` in degrees and PunchOffset as `elasticity` from 0 to 1; each kind ignores the other
// field.
Tween Wobble(const char* what, TweenKind kind, Transform& target, float duration, const glm::vec3& strength,
             int vibrato, float spread, bool fadeOut) {
  if (Refused(what, Finite(strength) && Finite(spread), duration)) return {};
  TweenState& s = OnTransform(kind, target, duration);
  s.strength = strength;
  s.vibrato = static_cast<float>(std::max(1, vibrato));
  s.randomness = spread;
  s.elasticity = spread;
  s.fadeOut = fadeOut;
  // Drawn once and kept, so a shake gives the same offset whenever the same moment is evaluated.
  // The lowest bit is set, so the seed is never zero.
  s.seed = Random::Cosmetic().Next64() | 1u;
  return Tween(s);
}

// `T` picks the accessor type that TweenValues later visits, and so how many components of `to`
// count. Callers fill the rest with zeros, as Capture does for the start, and pass in `valid` for
// the end value.
template <class T>
Tween CustomTween(Object& target, SmallFunction<T()> get, SmallFunction<void(T)> set, const glm::vec4& to,
                  float duration, bool valid) {
  if (Refused("value", valid, duration)) return {};
  // Capture calls the getter and Apply the setter without testing them, so an empty one has to
  // stop here.
  if (!get || !set) {
    Log::Error("tween refused: a value tween needs both a getter and a setter");
    return {};
  }
  TweenState& s = OnObject(target, duration);
  s.access.emplace<ValueAccess<T>>(ValueAccess<T>{std::move(get), std::move(set)});
  s.to = to;
  return Tween(s);
}

}  // namespace

Tween Tweens::Move(Transform& target, const glm::vec3& to, float duration) {
  return VectorTween("position", TweenKind::Position, target, to, duration);
}
Tween Tweens::LocalMove(Transform& target, const glm::vec3& to, float duration) {
  return VectorTween("local position", TweenKind::LocalPosition, target, to, duration);
}
Tween Tweens::MoveY(Transform& target, float to, float duration) {
  return AxisTween("height", TweenKind::PositionAxis, 1, target, to, duration);
}
Tween Tweens::LocalMoveX(Transform& target, float to, float duration) {
  return AxisTween("local x", TweenKind::LocalPositionAxis, 0, target, to, duration);
}
Tween Tweens::LocalMoveY(Transform& target, float to, float duration) {
  return AxisTween("local y", TweenKind::LocalPositionAxis, 1, target, to, duration);
}
Tween Tweens::Scale(Transform& target, const glm::vec3& to, float duration) {
  return VectorTween("scale", TweenKind::LocalScale, target, to, duration);
}

Tween Tweens::Rotate(Transform& target, const glm::vec3& eulerDegrees, float duration) {
  // Bad angles are caught before the conversion and passed on as a NaN quaternion, so
  // RotationTween logs the refusal. Good angles become an orientation, which keeps no full turns:
  // from 0, a target of 370 degrees turns only 10.
  if (!Finite(eulerDegrees)) return RotationTween(TweenKind::Rotation, target, glm::quat(NAN, 0, 0, 0), duration);
  return RotationTween(TweenKind::Rotation, target, Transform::QuatFromEuler(eulerDegrees), duration);
}
Tween Tweens::LocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration) {
  if (!Finite(eulerDegrees)) return RotationTween(TweenKind::LocalRotation, target, glm::quat(NAN, 0, 0, 0), duration);
  return RotationTween(TweenKind::LocalRotation, target, Transform::QuatFromEuler(eulerDegrees), duration);
}
Tween Tweens::RotateQuaternion(Transform& target, const glm::quat& to, float duration) {
  return RotationTween(TweenKind::Rotation, target, to, duration);
}
Tween Tweens::LocalRotateQuaternion(Transform& target, const glm::quat& to, float duration) {
  return RotationTween(TweenKind::LocalRotation, target, to, duration);
}

Tween Tweens::AnchoredMove(RectTransform& target, const glm::vec2& to, float duration) {
  return RectTween("anchored position", TweenKind::AnchoredPosition, target, to, duration);
}
Tween Tweens::SizeDelta(RectTransform& target, const glm::vec2& to, float duration) {
  return RectTween("size", TweenKind::SizeDelta, target, to, duration);
}

Tween Tweens::PathMove(Transform& target, std::span<const glm::vec3> points, float durationOrSpeed, PathType type) {
  bool finite = true;
  for (const glm::vec3& p : points) finite = finite && Finite(p);
  if (Refused("path", finite, durationOrSpeed)) return {};
  TweenState& s = OnTransform(TweenKind::Path, target, durationOrSpeed);
  s.pathType = type;
  // Copied, because a span owns nothing and the curve is built only when the tween starts. An
  // empty span is accepted: the path then holds just the mover's own position.
  s.pathInput.assign(points.begin(), points.end());
  return Tween(s);
}

Tween Tweens::ShakePosition(Transform& target, float duration, const glm::vec3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Wobble("shake", TweenKind::ShakePosition, target, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& target, float duration, const glm::vec3& strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Wobble("shake", TweenKind::ShakeRotation, target, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::PunchPosition(Transform& target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  // PunchOffset has its own fade and does not read `fadeOut`, so the `true` has no effect on a
  // punch.
  return Wobble("punch", TweenKind::PunchPosition, target, duration, punch, vibrato, elasticity, true);
}
Tween Tweens::PunchScale(Transform& target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Wobble("punch", TweenKind::PunchScale, target, duration, punch, vibrato, elasticity, true);
}
Tween Tweens::PunchRotation(Transform& target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Wobble("punch", TweenKind::PunchRotation, target, duration, punch, vibrato, elasticity, true);
}

Tween Tweens::To(Object& target, SmallFunction<float()> get, SmallFunction<void(float)> set, float to, float duration) {
  return CustomTween<float>(target, std::move(get), std::move(set), glm::vec4(to, 0, 0, 0), duration, Finite(to));
}
Tween Tweens::To(Object& target, SmallFunction<glm::vec2()> get, SmallFunction<void(glm::vec2)> set,
                 const glm::vec2& to, float duration) {
  return CustomTween<glm::vec2>(target, std::move(get), std::move(set), glm::vec4(to, 0, 0), duration, Finite(to));
}
Tween Tweens::To(Object& target, SmallFunction<glm::vec3()> get, SmallFunction<void(glm::vec3)> set,
                 const glm::vec3& to, float duration) {
  return CustomTween<glm::vec3>(target, std::move(get), std::move(set), glm::vec4(to, 0), duration, Finite(to));
}
Tween Tweens::To(Object& target, SmallFunction<glm::vec4()> get, SmallFunction<void(glm::vec4)> set,
                 const glm::vec4& to, float duration) {
  return CustomTween<glm::vec4>(target, std::move(get), std::move(set), to, duration, Finite(to));
}
Tween Tweens::Color(Object& target, SmallFunction<glm::vec4()> get, SmallFunction<void(glm::vec4)> set,
                    const glm::vec4& to, float duration) {
  return To(target, std::move(get), std::move(set), to, duration);
}
Tween Tweens::Fade(Object& target, SmallFunction<glm::vec4()> get, SmallFunction<void(glm::vec4)> set, float alpha,
                   float duration) {
  // The zero colour is a placeholder: at the start StartFrom replaces it with the current one.
  // Fading (0.2, 0.4, 0.6, 1) to 0 ends at (0.2, 0.4, 0.6, 0), a distance of 1.
  Tween t = To(target, std::move(get), std::move(set), glm::vec4(0.0f, 0.0f, 0.0f, alpha), duration);
  // A refused tween has no live state, so there is nothing to mark.
  if (TweenState* s = t.Live()) s->alphaOnly = true;
  return t;
}

// The wait is held in `delay` and the duration is 0, so completion follows as soon as the wait
// ends. No target is bound: Kill(target) does not find it, and whatever the callback captures must
// outlive the wait.
Tween Tweens::DelayedCall(float seconds, SmallFunction<void()> callback) {
  if (Refused("delayed call", true, seconds)) return {};
  TweenState& s = Make(TweenKind::Delay, 0.0f);
  s.delay = std::max(0.0f, seconds);
  s.onComplete = std::move(callback);
  return Tween(s);
}

TweenSequence Tweens::Sequence() {
  TweenState& s = Make(TweenKind::Sequence, 0.0f);
  return TweenSequence(s);
}

int Tweens::Kill(const Transform& target, bool complete) {
  return TweenManager::Current().KillTarget(&target, complete);
}
int Tweens::Kill(const Object& target, bool complete) { return TweenManager::Current().KillTarget(&target, complete); }
// Tweens are keyed by exact address, so the object, its transform and each component are asked in
// turn and their counts added.
int Tweens::Kill(const GameObject& target, bool complete) {
  TweenManager& tweens = TweenManager::Current();
  int count = tweens.KillTarget(&target, complete) + tweens.KillTarget(&target.transform(), complete);
  // By index: a completion called back from here may add components.
  for (std::size_t i = 0; i < target.components().size(); ++i) {
    count += tweens.KillTarget(target.components()[i].get(), complete);
  }
  return count;
}
int Tweens::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
// Matches this one address only: given a GameObject, it leaves out tweens on its transform and
// components, unlike Kill.
int Tweens::RunningOn(const void* target) { return TweenManager::Current().CountTarget(target); }

}  // namespace cacao
