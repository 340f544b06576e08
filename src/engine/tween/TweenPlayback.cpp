/*
 * Turns a tween's accumulated position into values, waypoint passes and callbacks. Advance adds
 * the step, waits out the delay, lets Start capture the start values once, then hands the time
 * past the delay to Run or, for a sequence, to RunSequence, which calls Advance on its children.
 * Complete goes through the same steps straight to the end. User callbacks may stop the tween, so
 * its status is read again before work continues after one.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenValues.h"

namespace cacao {
namespace {
// Float rounding between a sequence's clock and a child's own must not leave a child a
// hair short of its end.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool TweenPlayback::TargetAlive(const TweenState& s) { return !s.hasTarget || static_cast<bool>(s.targetLife); }

// The delay counts once, not per loop: delay 0.5, duration 1 and 3 loops give 3.5. An endless
// tween counts as one loop.
double TweenPlayback::Length(const TweenState& s) {
  const int loops = std::max(1, s.loops);
  return static_cast<double>(s.delay) + static_cast<double>(std::max(0.0f, s.duration)) * loops;
}

void TweenPlayback::Advance(TweenState& s, float delta) {
  if (!TargetAlive(s)) {
    s.Stop(TweenStatus::Killed);  // the mover is gone: stop quietly
    return;
  }
  s.position += delta;
  if (!s.started) {
    if (s.position + kTimeEpsilon < s.delay) return;
    Start(s);
    if (!s.running()) return;
  }
  const double elapsed = std::max(0.0, s.position - s.delay);
  if (s.kind == TweenKind::Sequence) {
    RunSequence(s, elapsed);
  } else {
    Run(s, elapsed);
  }
}

void TweenPlayback::Start(TweenState& s) {
  s.started = true;
  const float travel = TweenValues::Capture(s);
  if (s.speedBased) {
    // Until here `duration` held a speed: a travel of 6 at speed 3 becomes 2 seconds.
    const float speed = s.duration;
    s.speedBased = false;
    if (speed > 0.0f) {
      s.duration = travel / speed;
    } else {
      // No speed: the mover stays where it is rather than dividing by zero.
      s.duration = 0.0f;
      // With nothing to travel the tween may finish at once; otherwise Run keeps showing its start
      // without finishing it.
      s.holdStill = travel > 0.0f;
    }
  }
  if (s.kind == TweenKind::Path && s.path.waypointCount() < 2) s.duration = 0.0f;
}

void TweenPlayback::Run(TweenState& s, double elapsed) {
  if (s.holdStill) {
    Show(s, 0.0f, true);
    return;
  }
  if (!(s.duration > 0.0f)) {
    Finish(s);
    return;
  }
  const double d = s.duration;
  // A negative loop count skips this test, so an endless tween does not finish here.
  if (s.loops >= 0 && elapsed + kTimeEpsilon >= d * s.loops) {
    Finish(s);
    return;
  }
  // A tween that plays once (every item on a belt) is in its first loop until it finishes.
  const int loop = s.loops == 1 ? 0 : static_cast<int>(std::floor(elapsed / d));
  while (s.loopIndex < loop) {
    // A loop ended in this step: a path first passes the waypoints it had left.
    const bool forward = s.loopType == LoopType::Restart || s.loopIndex % 2 == 0;
    if (s.kind == TweenKind::Path && forward) {
      PassWaypoints(s, std::numeric_limits<float>::max());
      if (!s.running()) return;
    }
    // Waypoints are counted afresh in each loop.
    s.nextWaypoint = 0;
    // Paths step one loop at a time so that a long frame reports the waypoints of each loop it
    // skipped; other kinds jump straight to the current one.
    s.loopIndex = s.kind == TweenKind::Path ? s.loopIndex + 1 : loop;
  }
  // With a duration of 2, an elapsed 2.5 is loop 1 at t = 0.25, which a Yoyo tween shows as 0.75.
  const float t = static_cast<float>((elapsed - loop * d) / d);
  const bool forward = s.loopType == LoopType::Restart || loop % 2 == 0;
  Show(s, forward ? t : 1.0f - t, forward);
  if (!s.running()) return;
  if (s.onUpdate) s.onUpdate();
}

void TweenPlayback::Show(TweenState& s, float linearT, bool forward) {
  const float eased = TweenValues::Apply(s, linearT);
  if (s.kind == TweenKind::Path && forward) PassWaypoints(s, eased * s.path.length());
}

void TweenPlayback::PassWaypoints(TweenState& s, float distance) {
  const float slack = 1e-5f * std::max(1.0f, s.path.length());
  while (s.nextWaypoint < s.path.waypointCount() && s.path.WaypointDistance(s.nextWaypoint) <= distance + slack) {
    // The index moves on before the callback, so a callback that completes this tween does not get
    // the same waypoint again.
    const int index = s.nextWaypoint++;
    if (s.onWaypoint) {
      s.onWaypoint(index);
      if (!s.running() || !TargetAlive(s)) return EndRunning(s);
    }
  }
}

void TweenPlayback::EndRunning(TweenState& s) {
  if (s.running()) s.Stop(TweenStatus::Killed);
}

void TweenPlayback::Finish(TweenState& s) {
  // An even number of Yoyo loops ends on the way back: 2 loops go out and return.
  const bool endsAtStart = s.loops > 0 && s.loopType == LoopType::Yoyo && s.loops % 2 == 0;
  TweenValues::Apply(s, endsAtStart ? 0.0f : 1.0f);
  if (s.kind == TweenKind::Path) {
    PassWaypoints(s, std::numeric_limits<float>::max());
    if (!s.running()) return;
  }
  if (s.onUpdate) {
    s.onUpdate();
    if (!s.running()) return;
  }
  // The callbacks above may have destroyed the target; then the tween ends as killed, without
  // onComplete.
  if (!TargetAlive(s)) return EndRunning(s);
  // Reads as finished inside its own completion, so the callback may start its successor.
  s.Stop(TweenStatus::Completed);
  if (s.onComplete) s.onComplete();
}

void TweenPlayback::RunSequence(TweenState& s, double elapsed) {
  for (std::size_t i = 0; i < s.entries.size(); ++i) {
    SequenceEntry& e = s.entries[i];
    if (e.done || elapsed + kTimeEpsilon < e.at) continue;
    if (!e.child) {
      // Marked before the call, so a callback that completes the sequence is not run twice.
      e.done = true;
      if (e.callback) e.callback();
      if (!s.running()) return;
      continue;
    }
    TweenState& child = *e.child;
    if (child.running()) {
      // The child's clock is capped at its length: placed at 1 with length 2, it stands at 2 when
      // the sequence is at 5.
      const double local = std::min(elapsed - e.at, Length(child));
      Advance(child, static_cast<float>(std::max(0.0, local - child.position)));
    }
    // A child that was killed counts as done too, and the sequence goes on without it.
    if (!child.running()) e.done = true;
    if (!s.running()) return;
  }
  if (elapsed + kTimeEpsilon >= s.sequenceEnd) {
    s.Stop(TweenStatus::Completed);
    if (s.onComplete) s.onComplete();
    return;
  }
  if (s.onUpdate) s.onUpdate();
}

void TweenPlayback::Complete(TweenState& s) {
  if (!s.running()) return;
  if (!TargetAlive(s)) return EndRunning(s);
  if (!s.started) {
    // Skips the delay but still captures the start, which relative end values are computed from.
    s.position = s.delay;
    Start(s);
    if (!s.running()) return;
  }
  if (s.kind == TweenKind::Sequence) {
    s.position = s.delay + static_cast<double>(s.sequenceEnd);
    RunSequence(s, s.sequenceEnd);
  } else {
    Finish(s);
  }
}

}  // namespace cacao
