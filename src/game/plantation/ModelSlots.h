#pragma once
#include <array>

#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace cacao {

class GameObject;
class Transform;

// The models a world object swaps between (a tree's full, half and empty crowns, a
// forklift's load): the one shown is its holder's first child; one that is taken off goes
// back, inactive, to a hidden shelf in the scene and is shown again next time instead of a
// new copy, so trees and forklifts swap models all day without making objects.
class ModelSlots {
 public:
  static constexpr int kSlots = 3;

  // Takes the shown model off and puts a copy of `source` (kept for slot `slot`) on
  // `holder` at local position zero and zero rotation, as its first child.
  GameObject* Show(int slot, const TemplateRef& source, Transform& holder);
  // Takes the shown model off; the holder shows nothing.
  void Hide();
  GameObject* shown() const { return shown_.get(); }

 private:
  static Transform& Shelf();
  std::array<Ref<GameObject>, kSlots> copies_{};
  std::array<const void*, kSlots> sources_{};
  Ref<GameObject> shown_;
};

}  // namespace cacao
