#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cacao {

class Component;

// The per-frame calls a component class may have a body for.
enum class Phase : std::uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kPhaseCount = 3;

// The components that may have a body for one frame phase, in creation order (the order the
// phase calls them in). Every component joins all three lists when it is added; the first time
// the engine's empty default body runs it leaves that list for good, since a class keeps its
// bodies for life. A frame of a full factory then walks the hundred-odd parts that move
// instead of the two thousand that never do. Leaving or being destroyed leaves a hole, filled
// in when the world sweeps at the end of the frame, never while a phase walks the list.
class PhaseList {
 public:
  explicit PhaseList(Phase phase) : phase_(phase) {}

  void Join(Component& c);
  void Leave(const Component& c);
  // Fills the holes, keeping the order.
  void Compact();

  std::size_t size() const { return members_.size(); }
  Component* operator[](std::size_t i) const { return members_[i]; }
  bool holes() const { return holes_ > 0; }

 private:
  std::size_t& SlotOf(const Component& c) const;

  std::vector<Component*> members_;
  std::size_t holes_ = 0;
  Phase phase_;
};

}  // namespace cacao
