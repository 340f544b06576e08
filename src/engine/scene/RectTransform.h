#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Transform.h"

namespace cacao {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside on the lower-left and outside on the upper-right, so two
  // touching rectangles never both claim the same point.
  bool Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
};

// The placement of an interface element inside its parent rectangle: anchors (fractions of
// the parent), a pivot (fraction of itself), the anchored position of the pivot relative
// to the anchors, and the size delta (the size beyond the anchors' span).
//
// The interface lays rectangles out every frame and before taps are handled. Layout derives
// the local position from the anchored position. Setting the local position (a move, a
// tween of the local position) changes the anchored position to match, at once when the
// parent rectangle has been laid out, else at the next layout, so either way of moving an
// element works.
class RectTransform : public Transform {
 public:
  using Transform::Transform;
  bool isRect() const override { return true; }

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
  void SetOffsetMin(const glm::vec2& min) { SetOffsets(min, offsetMax()); }
  void SetOffsetMax(const glm::vec2& max) { SetOffsets(offsetMin(), max); }

  // The laid-out rectangle in this element's own coordinates (origin at the pivot), as of
  // the last layout.
  Rect rect() const { return Rect{-pivot * size_, size_}; }
  glm::vec2 size() const { return size_; }
  // This element's coordinates to its root canvas's coordinates, as of the last layout.
  const glm::mat4& canvasMatrix() const { return canvasMatrix_; }
  bool laidOut() const { return laidOut_; }

  // Places this rectangle inside its parent's rectangle (given in the parent's own
  // coordinates) and composes its canvas matrix with the parent's.
  void Layout(const Rect& parentRect, const glm::mat4& parentCanvasMatrix);
  // Places a root canvas: `size` centred on its own origin, with the identity matrix.
  void LayoutAsRoot(const glm::vec2& size);

  // The anchored position, not the current local position, is what the next layout uses
  // (the scene builder calls this after reading an authored rectangle).
  void KeepAnchoredPosition() { localMovedBeforeLayout_ = false; }

 protected:
  void LocalPositionSet() override;

 private:
  glm::vec2 ReferenceIn(const Rect& parentRect) const;

  glm::vec2 size_{0.0f};
  glm::vec2 derivedLocal_{0.0f};  // the local position the last layout wrote
  glm::mat4 canvasMatrix_{1.0f};
  bool laidOut_ = false;
  bool localMovedBeforeLayout_ = false;
  bool inLayout_ = false;
};

}  // namespace cacao
