/*
 * Implements the handle through which game code configures, reads and ends a pooled tween. Each
 * call first resolves the handle with Live, or with Unstarted for settings that are fixed once the
 * tween has started, and does nothing if that yields null. Setters write straight into the shared
 * TweenState, which the manager's passes read, and return the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace cacao {

// Recycling a record raises its generation, so a handle made with generation 3 stays dead after
// the record is reused as 4. A stopped record not yet recycled still matches, hence the running
// check.
TweenState* Tween::Live() const {
  if (!state_ || state_->generation != generation_ || !state_->running()) return nullptr;
  return state_;
}

// A dead handle gives null silently; only a live tween that has already started logs an error.
TweenState* Tween::Unstarted(const char* what) const {
  TweenState* s = Live();
  if (s && s->started) {
    Log::Error("tween: ", what, " cannot change once the tween has started");
    return nullptr;
  }
  return s;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* s = Live()) s->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenState* s = Unstarted("the delay")) {
    // std::max would turn NaN into 0 and lose a delay set earlier, so it is refused first.
    if (std::isnan(seconds)) {
      Log::Error("tween: a delay that is not a number is ignored");
      return *this;
    }
    s->delay = std::max(0.0f, seconds);
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenState* s = Unstarted("the loops")) {
    if (s->kind == TweenKind::Sequence) {
      Log::Error("tween: a sequence plays once; loop its steps instead");
      return *this;
    }
    // Any negative count means forever, and 0 becomes 1: -5 is stored as -1.
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SpeedBased() {
  if (TweenState* s = Unstarted("speed-based")) {
    if (s->kind == TweenKind::Sequence || s->inSequence) {
      Log::Error("tween: a sequence or a tween in one cannot be speed-based");
      return *this;
    }
    s->speedBased = true;
  }
  return *this;
}

Tween& Tween::SetRelative() {
  if (TweenState* s = Unstarted("relative")) s->relative = true;
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  if (TweenState* s = Live()) s->realTime = realTime;
  return *this;
}

Tween& Tween::SetLookAlongPath(bool invertForward) {
  if (TweenState* s = Live()) {
    s->lookAlongPath = true;
    s->invertForward = invertForward;
  }
  return *this;
}

Tween& Tween::SetResolution(int samplesPerSegment) {
  if (TweenState* s = Unstarted("the resolution")) s->resolution = std::max(1, samplesPerSegment);
  return *this;
}

Tween& Tween::SetTarget(Object& owner) {
  if (TweenState* s = Live()) {
    // Also refuses a second SetTarget, because the first one sets hasTarget.
    if (s->hasTarget) {
      Log::Error("tween: a tween that moves a target already belongs to it");
      return *this;
    }
    s->targetLife.Reset(&owner);
    s->hasTarget = true;
    // Links the record under the owner's address, where the manager's KillTarget and CountTarget
    // look for it.
    TweenManager::Current().SetTarget(*s, &owner);
  }
  return *this;
}

Tween& Tween::OnComplete(SmallFunction<void()> callback) {
  if (TweenState* s = Live()) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(SmallFunction<void()> callback) {
  if (TweenState* s = Live()) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnWaypoint(SmallFunction<void(int)> callback) {
  if (TweenState* s = Live()) s->onWaypoint = std::move(callback);
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  if (TweenState* s = Live()) {
    if (std::isnan(scale)) {
      Log::Error("tween: a time scale that is not a number is ignored");
      return *this;
    }
    // A scale of 0 freezes the tween while it stays active, as its steps become zero.
    s->timeScale = std::max(0.0f, scale);
  }
  return *this;
}

float Tween::timeScale() const {
  const TweenState* s = Live();
  return s ? s->timeScale : 0.0f;
}

void Tween::Kill(bool complete) {
  // The record is not recycled here but in a later sweep by the manager, so a callback may kill
  // its own tween.
  if (TweenState* s = Live()) TweenManager::Current().Kill(*s, complete);
}

float Tween::elapsed() const {
  const TweenState* s = Live();
  if (!s || !s->started) return 0.0f;
  // The position counts the delay as well: position 1.5 with delay 0.5 gives 1.0, and during the
  // delay the result is held at 0.
  return static_cast<float>(std::max(0.0, s->position - s->delay));
}

float Tween::duration() const {
  const TweenState* s = Live();
  if (!s) return 0.0f;
  if (s->kind == TweenKind::Sequence) return s->sequenceEnd;
  return s->speedBased ? 0.0f : s->duration;
}

}  // namespace cacao
