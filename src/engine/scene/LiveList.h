#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/Ref.h"

namespace cacao {

// The enabled components of one kind (cameras, colliders, drawables), kept by weak
// handles: a world torn down without callbacks leaves no dangling entry, the dead ones
// are dropped on the next walk. A member that keeps its slot number (passed to Add and
// Remove) leaves in constant time: pooled items are switched off by the hundred each
// second, and a search through two thousand drawables each time was most of the frame.
template <class T>
class LiveList {
 public:
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  void Add(T* item, std::size_t* slot = nullptr) {
    if (slot) *slot = items_.size();
    items_.push_back({Ref<T>(item), slot});
  }
  void Remove(T* item, std::size_t* slot = nullptr) {
    if (slot && *slot < items_.size() && items_[*slot].ref.get() == item) {
      items_[*slot] = Entry{};
      *slot = kNoSlot;
      if (++holes_ > kHolesKept && holes_ * 2 > items_.size() && walking_ == 0) Compact();
      return;
    }
    if (slot) *slot = kNoSlot;
    items_.erase(
        std::remove_if(items_.begin(), items_.end(), [item](const Entry& e) { return !e.ref || e.ref.get() == item; }),
        items_.end());
    RenumberAll();
  }
  // Calls fn(T&) for every live entry in the order they were added.
  template <class Fn>
  void ForEach(Fn&& fn) {
    bool dead = false;
    ++walking_;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      T* item = items_[i].ref.get();
      if (item)
        fn(*item);
      else
        dead = true;
    }
    --walking_;
    if (dead && walking_ == 0) Compact();
  }
  // The first live entry that satisfies pred, or null.
  template <class Pred>
  T* FindIf(Pred&& pred) {
    for (const Entry& e : items_) {
      if (T* item = e.ref.get(); item && pred(*item)) return item;
    }
    return nullptr;
  }

 private:
  struct Entry {
    Ref<T> ref;
    std::size_t* slot = nullptr;  // the member's own record of where it is, if it keeps one
  };
  static constexpr std::size_t kHolesKept = 32;

  // Drops the empty and dead entries, keeping the order of the rest.
  void Compact() {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Entry& e) { return !e.ref; }), items_.end());
    RenumberAll();
  }
  void RenumberAll() {
    holes_ = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].slot && items_[i].ref) *items_[i].slot = i;
    }
  }

  std::vector<Entry> items_;
  std::size_t holes_ = 0;
  int walking_ = 0;
};

}  // namespace cacao
