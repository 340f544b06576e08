#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace cacao {

// The idle copies of one pool in first-in, first-out order: a ring over one reused array,
// so a warm pool hands out and takes back objects without touching the heap. Entries are
// weak: a copy destroyed while it waited (a scene change, a stray Destroy) is skipped.
class PoolQueue {
 public:
  // Its objects are marked with its address: it stays where it was made, and on its end it
  // clears the marks of the objects still waiting.
  PoolQueue() = default;
  ~PoolQueue() { Clear(); }
  PoolQueue(const PoolQueue&) = delete;
  PoolQueue& operator=(const PoolQueue&) = delete;

  void PushBack(GameObject* object);
  // The oldest live entry, taken out of the queue; null when none is left.
  GameObject* PopFront();
  // Whether the object waits in this queue: asked of every return, so it reads the object's
  // own mark instead of searching the queue.
  bool Contains(const GameObject* object) const;
  // Takes the object out wherever it stands; the others keep their order.
  void Remove(GameObject* object);
  // Entries that still name a live object.
  std::size_t LiveCount() const;
  // Forgets the entries of destroyed objects, keeping the order of the others.
  void DropDead();
  void Clear();

  template <class Fn>
  void ForEachLive(Fn&& fn) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (GameObject* o = At(i).get()) fn(*o);
    }
  }

 private:
  const Ref<GameObject>& At(std::size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  Ref<GameObject>& At(std::size_t i) { return slots_[(head_ + i) % slots_.size()]; }
  void Grow();

  std::vector<Ref<GameObject>> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace cacao
