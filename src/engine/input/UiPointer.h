#pragma once
#include <functional>

#include <glm/vec2.hpp>

namespace cacao {

// The interface toolkit's answer to "is this screen point over an interface element that
// takes taps?". The toolkit installs its hit test; without one nothing is over the
// interface and every touch reaches the world.
class UiPointer {
 public:
  using HitTest = std::function<bool(glm::vec2 screenPoint)>;
  static void SetHitTest(HitTest test);
  static bool HasHitTest();
  static bool IsOverUi(glm::vec2 screenPoint);
};

}  // namespace cacao
