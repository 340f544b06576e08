#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenPlayback.h"

namespace cacao {

TweenManager& TweenManager::Current() {
  static TweenManager manager;
  return manager;
}

namespace {
constexpr int kPathPointsReserved = 12;
constexpr int kPathSamplesReserved = 10;
}  // namespace

TweenState& TweenManager::Acquire(TweenKind kind) {
  TweenState* state;
  if (free_.empty()) {
    state = &storage_.emplace_back();
    // Every pooled tween may carry a path later: room for the world's longest ones (the
    // trucks' roads, eleven waypoints at ten samples each) from the start.
    state->pathInput.reserve(kPathPointsReserved);
    state->localPoints.reserve(kPathPointsReserved + 1);
    state->path.Reserve(kPathPointsReserved, kPathSamplesReserved);
    // The free list can hold the whole pool, so returning tweens never allocates.
    if (free_.capacity() < storage_.size()) free_.reserve(storage_.size() * 2);
  } else {
    state = free_.back();
    free_.pop_back();
  }
  state->status = TweenStatus::Running;
  state->kind = kind;
  // Made inside a pass: it starts in this pass but is not advanced by its time.
  state->bornPass = depth_ > 0 ? pass_ : 0;
  active_.push_back(state);
  return *state;
}

std::size_t TweenManager::Bucket(const void* key) const {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
  return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (buckets_.size() - 1);
}

void TweenManager::SetTarget(TweenState& state, const void* key) {
  Unlink(state);
  state.targetKey = key;
  if (key) Link(state);
}

void TweenManager::Link(TweenState& s) {
  if (buckets_.size() < storage_.size() * 2) {
    GrowBuckets();  // which links this tween along with every other
    return;
  }
  TweenState*& head = buckets_[Bucket(s.targetKey)];
  s.prevOnTarget = nullptr;
  s.nextOnTarget = head;
  if (head) head->prevOnTarget = &s;
  head = &s;
}

void TweenManager::Unlink(TweenState& s) {
  if (!s.targetKey) return;
  if (s.prevOnTarget) {
    s.prevOnTarget->nextOnTarget = s.nextOnTarget;
  } else {
    buckets_[Bucket(s.targetKey)] = s.nextOnTarget;
  }
  if (s.nextOnTarget) s.nextOnTarget->prevOnTarget = s.prevOnTarget;
  s.prevOnTarget = s.nextOnTarget = nullptr;
}

void TweenManager::GrowBuckets() {
  // Only when the pool has grown past the table: a warm game never comes here.
  buckets_.assign(std::max<std::size_t>(256, storage_.size() * 4), nullptr);
  for (TweenState& s : storage_) {
    s.prevOnTarget = s.nextOnTarget = nullptr;
  }
  for (TweenState& s : storage_) {
    if (s.status == TweenStatus::Free || !s.targetKey) continue;
    TweenState*& head = buckets_[Bucket(s.targetKey)];
    s.nextOnTarget = head;
    if (head) head->prevOnTarget = &s;
    head = &s;
  }
}

void TweenManager::UpdateGameTime(float scaledDeltaSeconds) { Update(false, scaledDeltaSeconds); }
void TweenManager::UpdateRealTime(float realDeltaSeconds) { Update(true, realDeltaSeconds); }

void TweenManager::Update(bool realTime, float delta) {
  if (depth_ == 0 && sweptAt_ != TweenState::Endings()) Compact();
  ++pass_;
  ++depth_;
  // Index loop: callbacks may start tweens (appended, and run in this same pass).
  for (std::size_t i = 0; i < active_.size(); ++i) {
    TweenState& s = *active_[i];
    if (!s.running() || s.inSequence || s.realTime != realTime) continue;
    const float step = s.bornPass == pass_ ? 0.0f : delta * s.timeScale;
    TweenPlayback::Advance(s, step);
  }
  --depth_;
  if (depth_ == 0 && sweptAt_ != TweenState::Endings()) Compact();
}

void TweenManager::Compact() {
  sweptAt_ = TweenState::Endings();
  std::size_t kept = 0;
  for (TweenState* s : active_) {
    if (s->status == TweenStatus::Free) continue;  // a child recycled with its sequence
    if (s->running() && !s->inSequence) {
      active_[kept++] = s;
    } else if (!s->inSequence) {
      Recycle(*s);
    }
  }
  active_.resize(kept);
}

void TweenManager::Recycle(TweenState& s) {
  for (SequenceEntry& e : s.entries) {
    if (e.child) Recycle(*e.child);
  }
  s.entries.clear();
  s.generation += 1;
  s.status = TweenStatus::Free;
  s.started = s.speedBased = s.relative = s.inSequence = s.lookAlongPath = s.invertForward = false;
  s.alphaOnly = s.holdStill = s.hasTarget = false;
  s.realTime = false;
  s.fadeOut = true;
  s.ease = Easing::kDefault;
  s.loopType = LoopType::Restart;
  s.axis = 0;
  s.loops = 1;
  s.loopIndex = 0;
  s.delay = s.duration = 0.0f;
  s.timeScale = 1.0f;
  s.position = 0.0;
  s.targetLife.Reset();
  Unlink(s);
  s.targetKey = nullptr;
  s.transform = nullptr;
  s.rect = nullptr;
  s.pathInput.clear();
  s.path.Clear();
  s.localPoints.clear();
  s.rideParent = nullptr;
  s.pathType = PathType::Linear;
  s.resolution = 10;
  s.nextWaypoint = 0;
  s.access = std::monostate{};
  s.onComplete = nullptr;
  s.onUpdate = nullptr;
  s.onWaypoint = nullptr;
  s.sequenceEnd = s.lastAppendAt = 0.0f;
  free_.push_back(&s);
}

void TweenManager::Clear() {
  for (TweenState* s : active_) {
    if (s->running()) s->Stop(TweenStatus::Killed);
  }
  if (depth_ == 0) Compact();
}

void TweenManager::Kill(TweenState& state, bool complete) {
  if (!state.running()) return;
  if (complete) {
    // Its callbacks run now: nothing may be recycled under them, even outside a pass.
    ++depth_;
    TweenPlayback::Complete(state);
    --depth_;
  } else {
    state.Stop(TweenStatus::Killed);
    for (SequenceEntry& e : state.entries) {
      if (e.child && e.child->running()) e.child->Stop(TweenStatus::Killed);
    }
  }
}

int TweenManager::KillTarget(const void* key, bool complete) {
  if (!key) return 0;
  // Collected first: completing one tween may start others on the same target, which
  // this call does not end.
  if (buckets_.empty()) return 0;
  const std::size_t mark = ending_.size();
  for (TweenState* s = buckets_[Bucket(key)]; s; s = s->nextOnTarget) {
    if (s->running() && !s->inSequence && s->targetKey == key) ending_.push_back(s);
  }
  const int count = static_cast<int>(ending_.size() - mark);
  for (std::size_t i = mark; i < ending_.size(); ++i) Kill(*ending_[i], complete);
  ending_.resize(mark);
  return count;
}

int TweenManager::KillAll(bool complete) {
  const std::size_t mark = ending_.size();
  for (TweenState* s : active_) {
    if (s->running() && !s->inSequence) ending_.push_back(s);
  }
  const int count = static_cast<int>(ending_.size() - mark);
  for (std::size_t i = mark; i < ending_.size(); ++i) Kill(*ending_[i], complete);
  ending_.resize(mark);
  return count;
}

int TweenManager::CountTarget(const void* key) const {
  int count = 0;
  if (!key || buckets_.empty()) return 0;
  for (const TweenState* s = buckets_[Bucket(key)]; s; s = s->nextOnTarget) {
    if (s->running() && !s->inSequence && s->targetKey == key) ++count;
  }
  return count;
}

std::size_t TweenManager::runningCount() const {
  std::size_t count = 0;
  for (const TweenState* s : active_) {
    if (s->running() && !s->inSequence) ++count;
  }
  return count;
}

}  // namespace cacao
