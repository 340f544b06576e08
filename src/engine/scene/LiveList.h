#pragma once
#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace cacao {

// The enabled components of one kind (cameras, colliders, drawables), kept by weak
// handles: a world torn down without callbacks leaves no dangling entry, the dead ones
// are dropped on the next walk.
template <class T>
class LiveList {
 public:
  void Add(T* item) { items_.push_back(Ref<T>(item)); }
  void Remove(T* item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [item](const Ref<T>& r) { return !r || r.get() == item; }),
                 items_.end());
  }
  // Calls fn(T&) for every live entry in the order they were added.
  template <class Fn>
  void ForEach(Fn&& fn) {
    bool dead = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      T* item = items_[i].get();
      if (item) fn(*item);
      else dead = true;
    }
    if (dead) items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return !r; }), items_.end());
  }
  // The first live entry that satisfies pred, or null.
  template <class Pred>
  T* FindIf(Pred&& pred) {
    for (const Ref<T>& r : items_) {
      if (T* item = r.get(); item && pred(*item)) return item;
    }
    return nullptr;
  }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace cacao
