#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace cacao {
namespace {

constexpr float kPi = 3.14159265358979f;

// Exact at both ends: 0 gives `a`, 1 gives `b`, so tweens land on their end values.
template <class T>
T Mix(const T& a, const T& b, float t) {
  return a * (1.0f - t) + b * t;
}

glm::vec4 V4(const glm::vec3& v) { return glm::vec4(v, 0.0f); }
glm::vec4 V4(const glm::vec2& v) { return glm::vec4(v, 0.0f, 0.0f); }
glm::vec3 V3(const glm::vec4& v) { return glm::vec3(v); }
glm::vec2 V2(const glm::vec4& v) { return glm::vec2(v); }

float Distance(const glm::vec4& a, const glm::vec4& b) { return glm::length(b - a); }

// A repeatable number in [0, 1) for key `k`, axis `c` of one shake.
float Hash01(std::uint64_t seed, int k, int c) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(k * 4 + c + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float CaptureRotation(TweenState& s, const glm::quat& current) {
  s.qFrom = current;
  if (glm::dot(s.qFrom, s.qTo) < 0.0f) s.qTo = -s.qTo;  // the shortest way round
  const float cosHalf = std::min(1.0f, std::fabs(glm::dot(s.qFrom, s.qTo)));
  return glm::degrees(2.0f * std::acos(cosHalf));
}

glm::quat MixRotation(const TweenState& s, float e) {
  if (e == 0.0f) return s.qFrom;
  if (e == 1.0f) return s.qTo;
  return glm::slerp(s.qFrom, s.qTo, e);
}

}  // namespace

float TweenValues::Capture(TweenState& s) {
  Transform* t = s.transform;
  switch (s.kind) {
    case TweenKind::Delay:
    case TweenKind::Sequence:
      return 0.0f;
    case TweenKind::Position:
      return StartFrom(s, V4(t->position()));
    case TweenKind::LocalPosition:
      return StartFrom(s, V4(t->localPosition()));
    case TweenKind::LocalScale:
      return StartFrom(s, V4(t->localScale()));
    case TweenKind::PositionAxis:
      return StartFrom(s, glm::vec4(t->position()[s.axis], 0.0f, 0.0f, 0.0f));
    case TweenKind::LocalPositionAxis:
      return StartFrom(s, glm::vec4(t->localPosition()[s.axis], 0.0f, 0.0f, 0.0f));
    case TweenKind::Rotation:
      return CaptureRotation(s, t->rotation());
    case TweenKind::LocalRotation:
      return CaptureRotation(s, t->localRotation());
    case TweenKind::AnchoredPosition:
      return StartFrom(s, V4(s.rect->anchoredPosition));
    case TweenKind::SizeDelta:
      return StartFrom(s, V4(s.rect->sizeDelta));
    case TweenKind::Custom:
      return CaptureCustom(s);
    case TweenKind::Path:
      CapturePath(s);
      return s.path.length();
    // Shakes and punches wobble about where the target stands.
    case TweenKind::ShakePosition:
    case TweenKind::PunchPosition:
      s.from = V4(t->localPosition());
      return 0.0f;
    case TweenKind::ShakeRotation:
    case TweenKind::PunchRotation:
      s.from = V4(t->localEulerAngles());
      return 0.0f;
    case TweenKind::PunchScale:
      s.from = V4(t->localScale());
      return 0.0f;
  }
  return 0.0f;
}

float TweenValues::StartFrom(TweenState& s, const glm::vec4& current) {
  s.from = current;
  if (s.relative) s.to = s.from + s.to;
  // A fade keeps the colour and moves only its opacity.
  if (s.alphaOnly) s.to = glm::vec4(glm::vec3(s.from), s.to.w);
  return Distance(s.from, s.to);
}

float TweenValues::CaptureCustom(TweenState& s) {
  glm::vec4 current(0.0f);
  std::visit(
      [&current](auto& access) {
        using A = std::decay_t<decltype(access)>;
        if constexpr (std::is_same_v<A, ValueAccess<float>>) {
          current.x = access.get();
        } else if constexpr (std::is_same_v<A, ValueAccess<glm::vec4>>) {
          current = access.get();
        } else if constexpr (!std::is_same_v<A, std::monostate>) {
          current = V4(access.get());
        }
      },
      s.access);
  return StartFrom(s, current);
}

void TweenValues::CapturePath(TweenState& s) {
  std::vector<glm::vec3>& points = s.path.points();
  points.clear();
  const glm::vec3 start = s.transform->position();
  // Waypoint 0 is where the mover stands: the path's first point itself when it is
  // already there, otherwise its own start, with the path's points following from 1.
  if (s.pathInput.empty() || glm::length(s.pathInput.front() - start) > kWaypointTolerance) points.push_back(start);
  points.insert(points.end(), s.pathInput.begin(), s.pathInput.end());
  s.path.Build(s.pathType, s.resolution);
  PrepareLocalRide(s);
}

// Items on the factory's belts ride straight paths under a parent that stands still: their
// waypoints are turned into the parent's space once, at the start, and every frame writes a
// local position instead of turning a world one. Lengths and waypoints stay measured in the
// world, so speeds do not change under a scaled parent.
void TweenValues::PrepareLocalRide(TweenState& s) {
  s.localPoints.clear();
  s.rideParent = nullptr;
  const Transform* parent = s.transform->parent();
  if (s.pathType != PathType::Linear || s.lookAlongPath || !parent) return;
  const glm::mat4& toLocal = parent->worldToLocalMatrix();
  for (const glm::vec3& p : s.path.points()) s.localPoints.push_back(glm::vec3(toLocal * glm::vec4(p, 1.0f)));
  s.rideParent = parent;
  s.rideParentMoves = parent->moveCount();
}

// False when the ride cannot be local (a curve, a mover that faces along its path, a parent
// that was changed or moved since the start): the world path is followed then.
bool TweenValues::RideLocally(TweenState& s, float distance) {
  const Transform* parent = s.transform->parent();
  if (!s.rideParent || parent != s.rideParent || parent->moveCount() != s.rideParentMoves) return false;
  s.transform->SetLocalPosition(s.path.PointAmong(distance, s.localPoints));
  return true;
}

float TweenValues::Apply(TweenState& s, float t) {
  const float e = Easing::Evaluate(s.ease, t);
  Transform* tr = s.transform;
  switch (s.kind) {
    case TweenKind::Delay:
    case TweenKind::Sequence:
      break;
    case TweenKind::Position:
      tr->SetPosition(V3(Mix(s.from, s.to, e)));
      break;
    case TweenKind::LocalPosition:
      tr->SetLocalPosition(V3(Mix(s.from, s.to, e)));
      break;
    case TweenKind::LocalScale:
      tr->SetLocalScale(V3(Mix(s.from, s.to, e)));
      break;
    case TweenKind::PositionAxis: {
      glm::vec3 p = tr->position();
      p[s.axis] = Mix(s.from.x, s.to.x, e);
      tr->SetPosition(p);
      break;
    }
    case TweenKind::LocalPositionAxis: {
      glm::vec3 p = tr->localPosition();
      p[s.axis] = Mix(s.from.x, s.to.x, e);
      tr->SetLocalPosition(p);
      break;
    }
    case TweenKind::Rotation:
      tr->SetRotation(MixRotation(s, e));
      break;
    case TweenKind::LocalRotation:
      tr->SetLocalRotation(MixRotation(s, e));
      break;
    case TweenKind::AnchoredPosition:
      s.rect->anchoredPosition = V2(Mix(s.from, s.to, e));
      break;
    case TweenKind::SizeDelta:
      s.rect->sizeDelta = V2(Mix(s.from, s.to, e));
      break;
    case TweenKind::Custom:
      ApplyCustom(s, e);
      break;
    case TweenKind::Path:
      ApplyPath(s, e);
      break;
    case TweenKind::ShakePosition:
      tr->SetLocalPosition(V3(s.from) + ShakeOffset(s, e));
      break;
    case TweenKind::ShakeRotation:
      tr->SetLocalEulerAngles(V3(s.from) + ShakeOffset(s, e));
      break;
    case TweenKind::PunchPosition:
      tr->SetLocalPosition(V3(s.from) + PunchOffset(s, e));
      break;
    case TweenKind::PunchScale:
      tr->SetLocalScale(V3(s.from) + PunchOffset(s, e));
      break;
    case TweenKind::PunchRotation:
      tr->SetLocalEulerAngles(V3(s.from) + PunchOffset(s, e));
      break;
  }
  return e;
}

void TweenValues::ApplyCustom(TweenState& s, float e) {
  const glm::vec4 v = Mix(s.from, s.to, e);
  std::visit(
      [&v](auto& access) {
        using A = std::decay_t<decltype(access)>;
        if constexpr (std::is_same_v<A, ValueAccess<float>>) {
          access.set(v.x);
        } else if constexpr (std::is_same_v<A, ValueAccess<glm::vec2>>) {
          access.set(V2(v));
        } else if constexpr (std::is_same_v<A, ValueAccess<glm::vec3>>) {
          access.set(V3(v));
        } else if constexpr (std::is_same_v<A, ValueAccess<glm::vec4>>) {
          access.set(v);
        }
      },
      s.access);
}

void TweenValues::ApplyPath(TweenState& s, float e) {
  if (s.path.waypointCount() == 0) return;
  if (RideLocally(s, e * s.path.length())) return;
  glm::vec3 direction;
  const glm::vec3 p = s.path.PointAt(e * s.path.length(), s.lookAlongPath ? &direction : nullptr);
  s.transform->SetPosition(p);
  if (s.lookAlongPath && glm::dot(direction, direction) > 0.0f) {
    // Backing into a bay: the mover's back leads.
    s.transform->LookAt(p + (s.invertForward ? -direction : direction));
  }
}

glm::vec3 TweenValues::ShakeKey(const TweenState& s, int key, int keys) {
  if (key <= 0 || key >= keys) return glm::vec3(0.0f);  // a shake starts and ends at rest
  const float fade = s.fadeOut ? static_cast<float>(keys - key) / static_cast<float>(keys) : 1.0f;
  const float spread = glm::radians(std::clamp(s.randomness, 0.0f, 180.0f));
  glm::vec3 v;
  for (int c = 0; c < 3; ++c) {
    // Each axis swings back and forth from its own side, its swing turned by up to
    // `randomness` degrees.
    const bool side = (key + (Hash01(s.seed, 0, c) < 0.5f ? 1 : 0)) % 2 == 0;
    const float angle = (side ? 0.0f : kPi) + spread * (2.0f * Hash01(s.seed, key, c) - 1.0f);
    v[c] = s.strength[c] * fade * std::cos(angle);
  }
  return v;
}

glm::vec3 TweenValues::ShakeOffset(const TweenState& s, float e) {
  const int keys = std::max(2, static_cast<int>(s.vibrato * s.duration));
  const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(keys);
  const int k = std::min(static_cast<int>(x), keys - 1);
  return Mix(ShakeKey(s, k, keys), ShakeKey(s, k + 1, keys), x - static_cast<float>(k));
}

glm::vec3 TweenValues::PunchOffset(const TweenState& s, float e) {
  const float halfWaves = std::max(1.0f, s.vibrato);
  float wave = std::sin(kPi * halfWaves * e);
  if (wave < 0.0f) wave *= std::clamp(s.elasticity, 0.0f, 1.0f);
  // Dies away to nothing, so the punch ends exactly where it started.
  return s.strength * (wave * (1.0f - std::clamp(e, 0.0f, 1.0f)));
}

}  // namespace cacao
