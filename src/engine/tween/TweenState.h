#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <variant>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/SmallFunction.h"
#include "engine/tween/TweenPath.h"

namespace cacao {

class Transform;
class RectTransform;

// What a tween drives. Engine-private: game code sees tweens through the Tween handle.
enum class TweenKind : std::uint8_t {
  Delay,     // no value: a delayed call or an interval
  Position,  // world position
  LocalPosition,
  PositionAxis,  // one axis of the world position
  LocalPositionAxis,
  LocalScale,
  Rotation,  // world rotation, shortest way
  LocalRotation,
  AnchoredPosition,
  SizeDelta,
  Custom,  // a value reached through a getter and a setter
  Path,
  ShakePosition,
  ShakeRotation,
  PunchPosition,
  PunchScale,
  PunchRotation,
  Sequence,
};

enum class LoopType : std::uint8_t { Restart, Yoyo };

enum class TweenStatus : std::uint8_t { Free, Running, Completed, Killed };

template <class T>
struct ValueAccess {
  SmallFunction<T()> get;
  SmallFunction<void(T)> set;
};
using CustomAccess = std::variant<std::monostate, ValueAccess<float>, ValueAccess<glm::vec2>, ValueAccess<glm::vec3>,
                                  ValueAccess<glm::vec4>>;

struct TweenState;

struct SequenceEntry {
  float at = 0.0f;
  TweenState* child = nullptr;  // or a callback
  SmallFunction<void()> callback;
  bool done = false;
};

// One tween of the pool. Recycled: its arrays keep their capacity from one use to the next.
struct TweenState {
  std::uint32_t generation = 1;
  TweenStatus status = TweenStatus::Free;
  TweenKind kind = TweenKind::Delay;
  LoopType loopType = LoopType::Restart;
  Ease ease = Easing::kDefault;
  bool realTime = false;
  bool started = false;
  bool speedBased = false;
  bool relative = false;
  bool inSequence = false;
  bool lookAlongPath = false;
  bool invertForward = false;
  bool alphaOnly = false;
  bool holdStill = false;
  bool fadeOut = true;
  bool hasTarget = false;
  int axis = 0;
  int loops = 1;  // -1: forever
  int loopIndex = 0;
  std::uint32_t bornPass = 0;

  float delay = 0.0f;
  float duration = 0.0f;  // or the speed, for speed-based tweens, until they start
  float timeScale = 1.0f;
  double position = 0.0;  // own time since creation, delay included

  Ref<Object> targetLife;
  const void* targetKey = nullptr;
  // The manager's chain of tweens whose keys share a bucket (kill by target).
  TweenState* prevOnTarget = nullptr;
  TweenState* nextOnTarget = nullptr;
  Transform* transform = nullptr;
  RectTransform* rect = nullptr;

  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  glm::quat qFrom{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat qTo{1.0f, 0.0f, 0.0f, 0.0f};

  // Shakes and punches.
  glm::vec3 strength{0.0f};
  float vibrato = 10.0f;
  float randomness = 90.0f;
  float elasticity = 1.0f;
  std::uint64_t seed = 0;

  // Paths.
  std::vector<glm::vec3> pathInput;
  TweenPath path;
  PathType pathType = PathType::Linear;
  int resolution = 10;
  int nextWaypoint = 0;
  // A straight path ridden in the parent's space: its waypoints there, and the parent's move
  // count when they were taken (see TweenValues::RideLocally).
  std::vector<glm::vec3> localPoints;
  const Transform* rideParent = nullptr;
  std::uint32_t rideParentMoves = 0;

  CustomAccess access;
  SmallFunction<void()> onComplete;
  SmallFunction<void()> onUpdate;
  SmallFunction<void(int)> onWaypoint;

  // Sequences: entries kept in order of start time.
  std::vector<SequenceEntry> entries;
  float sequenceEnd = 0.0f;
  float lastAppendAt = 0.0f;

  bool running() const { return status == TweenStatus::Running; }
  // Leaves Running as `how`, and counts it: the manager sweeps its list only after some
  // tween has ended, not on every pass.
  void Stop(TweenStatus how) {
    status = how;
    ++Endings();
  }
  static std::uint64_t& Endings() {
    static std::uint64_t count = 0;
    return count;
  }
};

}  // namespace cacao
