#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/tween/TweenState.h"

namespace cacao {

// Runs every tween of the game. The engine advances game-time tweens after the delayed
// calls of a frame and real-time tweens right after them. Tweens live in a pool that only
// grows: a finished or killed tween goes back to it after the pass that ended it, so
// starting tweens in a warm game does not allocate.
class TweenManager {
 public:
  static TweenManager& Current();

  void UpdateGameTime(float scaledDeltaSeconds);
  void UpdateRealTime(float realDeltaSeconds);
  // Ends every tween without its callbacks (between engine lifetimes).
  void Clear();

  // A fresh tween of `kind`, running, to be set up by the caller before the next pass.
  TweenState& Acquire(TweenKind kind);
  // Names the object a tween moves, for Kill and RunningOn.
  void SetTarget(TweenState& state, const void* key);
  // Tweens whose target is `key` (a transform or another scene object); returns how many.
  int KillTarget(const void* key, bool complete);
  int KillAll(bool complete);
  // Ends one tween; with `complete` it jumps to its end and its callbacks run.
  void Kill(TweenState& state, bool complete);
  // Running top-level tweens on `key`.
  int CountTarget(const void* key) const;

  std::size_t runningCount() const;
  std::size_t poolSize() const { return storage_.size(); }

 private:
  void Update(bool realTime, float delta);
  void Compact();
  void Recycle(TweenState& state);
  std::size_t Bucket(const void* key) const;
  void Link(TweenState& state);
  void Unlink(TweenState& state);
  void GrowBuckets();

  std::deque<TweenState> storage_;
  std::vector<TweenState*> active_;
  std::vector<TweenState*> free_;
  std::vector<TweenState*> ending_;  // scratch for kill-by-target, reused
  // Tweens by target: chains hanging from a power-of-two table that grows with the pool,
  // so a kill looks only at the tweens that share its bucket.
  std::vector<TweenState*> buckets_;
  std::uint32_t pass_ = 0;
  int depth_ = 0;  // >0 while a pass runs: recycling waits for its end
  // Tween endings counted at the last sweep: while none has ended since, a sweep would only
  // drop entries that passes skip anyway (tweens moved into sequences).
  std::uint64_t sweptAt_ = static_cast<std::uint64_t>(-1);
};

}  // namespace cacao
