/*
 * Stores members by pointer while each component records its own index for this phase, so leaving
 * needs no search.
 */
#include "engine/scene/PhaseList.h"

#include "engine/scene/Component.h"

namespace cacao {

std::size_t& PhaseList::SlotOf(const Component& c) const { return c.phaseSlots_[static_cast<std::size_t>(phase_)]; }

void PhaseList::Join(Component& c) {
  SlotOf(c) = members_.size();
  members_.push_back(&c);
}

void PhaseList::Leave(const Component& c) {
  std::size_t& slot = SlotOf(c);
  // Makes a repeated Leave harmless: kNoPhaseSlot lies beyond the list's size.
  if (slot >= members_.size() || members_[slot] != &c) return;
  members_[slot] = nullptr;
  slot = Component::kNoPhaseSlot;
  ++holes_;
}

void PhaseList::Compact() {
  if (holes_ == 0) return;
  std::size_t kept = 0;
  // [A, null, C] becomes [A, C], and C's slot changes from 2 to 1.
  for (Component* c : members_) {
    if (!c) continue;
    SlotOf(*c) = kept;
    members_[kept++] = c;
  }
  members_.resize(kept);
  holes_ = 0;
}

}  // namespace cacao
