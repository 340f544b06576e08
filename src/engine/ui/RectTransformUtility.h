#pragma once
#include <glm/glm.hpp>

#include "engine/scene/RectTransform.h"

namespace cacao {

// Conversions between screen points and interface rectangles (as last laid out).
class RectTransformUtility {
 public:
  // The screen point in the rectangle's own coordinates (origin at its pivot). False when
  // the rectangle's plane is seen edge-on, so no point of it lies under the screen point.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                 glm::vec2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint);
  // A point of the rectangle's own coordinates on the screen.
  static glm::vec2 LocalPointToScreenPoint(const RectTransform& rect, const glm::vec2& local);
};

}  // namespace cacao
