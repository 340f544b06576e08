#pragma once
#include <functional>
#include <glm/vec2.hpp>

namespace cacao {

// A stand-in answer to "is this screen point over an interface element that takes taps?",
// for tools and tests that have no interface toolkit of their own; when none is installed
// the camera asks the toolkit (UISystem) itself.
class UiPointer {
 public:
  using HitTest = std::function<bool(glm::vec2 screenPoint)>;
  static void SetHitTest(HitTest test);
  static bool HasHitTest();
  static bool IsOverUi(glm::vec2 screenPoint);
};

}  // namespace cacao
