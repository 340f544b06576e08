#pragma once
#include <glm/glm.hpp>

namespace cacao {

class GameObject;

// A tap or press on the interface, in screen pixels (origin at the lower-left, y up).
struct PointerEvent {
  glm::vec2 position{0.0f};
  GameObject* hit = nullptr;  // the front-most tap target under the pointer
};

// Components that take part in taps implement these next to Component. The interface
// finds, from the tap target upwards, the first object with an enabled handler of the
// kind and calls every such handler on it.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};

// A press and a release on the same object.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

}  // namespace cacao
