#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Transform.h"

namespace cacao {

// The placement of an interface element inside its parent rectangle: anchors (fractions of
// the parent), a pivot (fraction of itself), the anchored position of the pivot relative
// to the anchors, and the size delta (the size beyond the anchors' span).
class RectTransform : public Transform {
 public:
  using Transform::Transform;

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Offsets of the rectangle's corners from its anchors (left-bottom and right-top).
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void SetOffsets(const glm::vec2& min, const glm::vec2& max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
  }
};

}  // namespace cacao
