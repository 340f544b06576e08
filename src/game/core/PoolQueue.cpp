/*
 * Keeps waiting objects in a ring of weak references, where entry i sits i slots after head_,
 * wrapping at the array's end. PushBack marks an object with this queue's address, and PopFront,
 * Remove and Clear take the mark off, so Contains needs no search. PushBack itself does not look
 * for duplicates; a caller that may return an object twice asks Contains first.
 */
#include "game/core/PoolQueue.h"

#include <algorithm>
#include <utility>

namespace cacao {

void PoolQueue::PushBack(GameObject* object) {
  // Growing comes first, because At takes a remainder by the array size, which starts at 0.
  if (count_ == slots_.size()) Grow();
  At(count_).Reset(object);
  ++count_;
  if (object) object->SetWaitingIn(this);
}

GameObject* PoolQueue::PopFront() {
  while (count_ > 0) {
    Ref<GameObject>& front = At(0);
    GameObject* object = front.get();
    front.Reset();
    head_ = (head_ + 1) % slots_.size();
    --count_;
    if (object) {
      object->SetWaitingIn(nullptr);
      return object;
    }
  }
  return nullptr;
}

bool PoolQueue::Contains(const GameObject* object) const {
  return object && object->alive() && object->waitingIn() == this;
}

void PoolQueue::Remove(GameObject* object) {
  if (!Contains(object)) return;
  object->SetWaitingIn(nullptr);
  for (std::size_t i = 0; i < count_; ++i) {
    if (At(i).get() == object) At(i).Reset();
  }
  DropDead();
}

std::size_t PoolQueue::LiveCount() const {
  std::size_t live = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    if (At(i)) ++live;
  }
  return live;
}

void PoolQueue::DropDead() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    if (!At(i)) continue;
    // kept never passes i, so compacting in place overwrites no entry still to be read.
    if (kept != i) At(kept) = At(i);
    ++kept;
  }
  for (std::size_t i = kept; i < count_; ++i) At(i).Reset();
  count_ = kept;
}

void PoolQueue::Clear() {
  for (auto& slot : slots_) {
    // An object since marked by another queue keeps that mark.
    if (GameObject* o = slot.get(); o && o->waitingIn() == this) o->SetWaitingIn(nullptr);
    slot.Reset();
  }
  head_ = 0;
  count_ = 0;
}

// Doubles the ring, unrolled so that the oldest entry sits first again.
void PoolQueue::Grow() {
  std::vector<Ref<GameObject>> bigger(std::max<std::size_t>(8, slots_.size() * 2));
  for (std::size_t i = 0; i < count_; ++i) bigger[i] = std::move(At(i));
  slots_ = std::move(bigger);
  head_ = 0;
}

}  // namespace cacao
