/*
 * Lays out a sequence's timeline before it starts. The builder calls get the state from Unstarted,
 * do nothing when it gives null, and leave the insertion to Place or PlaceCallback. Appended items
 * go at `sequenceEnd`, joined ones at `lastAppendAt`.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenPlayback.h"

namespace cacao {
namespace {

// Entries stay in order of start time, later additions after earlier ones at the same
// time, so a long frame plays them in the order they would have played.
std::size_t SlotFor(const std::vector<SequenceEntry>& entries, float at) {
  // Searching from the back with a strict comparison puts equals last: adding 1 to 0, 1, 2 gives
  // slot 2.
  std::size_t i = entries.size();
  while (i > 0 && entries[i - 1].at > at) --i;
  return i;
}

}  // namespace

TweenSequence& TweenSequence::Append(Tween tween) {
  if (TweenState* s = Unstarted("a sequence's contents")) Place(s->sequenceEnd, tween, true);
  return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
  if (TweenState* s = Unstarted("a sequence's contents")) Place(s->lastAppendAt, tween, false);
  return *this;
}

TweenSequence& TweenSequence::Insert(float seconds, Tween tween) {
  if (Unstarted("a sequence's contents")) Place(std::max(0.0f, seconds), tween, false);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (TweenState* s = Unstarted("a sequence's contents")) {
    // An interval has no entry and leaves `lastAppendAt` alone, so a later Join still lines up
    // with the last appended tween.
    if (std::isfinite(seconds) && seconds > 0.0f) s->sequenceEnd += seconds;
  }
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(SmallFunction<void()> callback) {
  if (TweenState* s = Unstarted("a sequence's contents")) PlaceCallback(s->sequenceEnd, std::move(callback));
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float seconds, SmallFunction<void()> callback) {
  if (Unstarted("a sequence's contents")) PlaceCallback(std::max(0.0f, seconds), std::move(callback));
  return *this;
}

void TweenSequence::Place(float at, Tween tween, bool isAppend) {
  TweenState& s = *state_;
  TweenState* child = tween.Live();
  if (!child || child == &s || child->inSequence || child->started || child->position > 0.0 ||
      child->kind == TweenKind::Sequence) {
    Log::Error("tween: only a fresh tween that is in no other sequence can join a sequence");
    return;
  }
  // Its `duration` is still a speed, so Length would take it for seconds and reserve the wrong
  // span.
  if (child->speedBased) {
    Log::Error("tween: a speed-based tween cannot join a sequence");
    return;
  }
  if (child->loops < 0) {
    Log::Warning("tween: a tween looping forever plays once inside a sequence");
    child->loops = 1;
  }
  // From here on the check above refuses this tween to any further sequence.
  child->inSequence = true;
  SequenceEntry entry;
  entry.at = at;
  entry.child = child;
  s.entries.insert(s.entries.begin() + static_cast<std::ptrdiff_t>(SlotFor(s.entries, at)), std::move(entry));
  // The end only moves outward: after a 2-second Append, joining a 3-second tween moves it to 3,
  // joining a 1-second one leaves it at 2.
  s.sequenceEnd = std::max(s.sequenceEnd, at + static_cast<float>(TweenPlayback::Length(*child)));
  // Only Append moves this mark, so several Joins in a row share one start.
  if (isAppend) s.lastAppendAt = at;
}

void TweenSequence::PlaceCallback(float at, SmallFunction<void()> callback) {
  TweenState& s = *state_;
  SequenceEntry entry;
  entry.at = at;
  entry.callback = std::move(callback);
  s.entries.insert(s.entries.begin() + static_cast<std::ptrdiff_t>(SlotFor(s.entries, at)), std::move(entry));
}

}  // namespace cacao
