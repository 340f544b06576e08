/*
 * Computes a rectangle from its parent's and keeps anchoredPosition and the local position in
 * step. derivedLocal_ records the last position accounted for, so a different one at layout time
 * means code moved the element. Parents must be laid out before their children, whose size and
 * matrix build on theirs.
 */
#include "engine/scene/RectTransform.h"

namespace cacao {

glm::vec2 RectTransform::ReferenceIn(const Rect& parentRect) const {
  const glm::vec2 anchorMinPoint = parentRect.min + parentRect.size * anchorMin;
  const glm::vec2 anchorMaxPoint = parentRect.min + parentRect.size * anchorMax;
  // With a parent from 0 to 200, anchors 0.25 and 0.75 give 50 and 150; pivot 0.5 puts the
  // reference at 100.
  return glm::mix(anchorMinPoint, anchorMaxPoint, pivot);
}

void RectTransform::Layout(const Rect& parentRect, const glm::mat4& parentCanvasMatrix) {
  const glm::vec2 anchorMinPoint = parentRect.min + parentRect.size * anchorMin;
  const glm::vec2 anchorMaxPoint = parentRect.min + parentRect.size * anchorMax;
  const glm::vec2 reference = ReferenceIn(parentRect);
  const glm::vec3 local = localPosition();
  const glm::vec2 localXY(local.x, local.y);
  // Code moved the element by its local position: that move becomes its anchored position.
  const bool movedByCode = laidOut_ ? localXY != derivedLocal_ : localMovedBeforeLayout_;
  // The move overrides whatever anchoredPosition held: local 130 against reference 100 gives 30.
  if (movedByCode) anchoredPosition = localXY - reference;
  localMovedBeforeLayout_ = false;

  // Anchors at 50 and 150 with a sizeDelta of 20 give a width of 120; coinciding anchors leave
  // just sizeDelta.
  size_ = (anchorMaxPoint - anchorMinPoint) + sizeDelta;
  derivedLocal_ = reference + anchoredPosition;
  if (derivedLocal_ != localXY) {
    inLayout_ = true;  // our own write, not a move by code
    Transform::SetLocalPosition(glm::vec3(derivedLocal_, local.z));
    inLayout_ = false;
  }
  laidOut_ = true;
  // Must follow the position write, since localMatrix() has to include the new position.
  canvasMatrix_ = parentCanvasMatrix * localMatrix();
}

void RectTransform::LayoutAsRoot(const glm::vec2& size) {
  size_ = size;
  sizeDelta = size;
  pivot = glm::vec2(0.5f);
  anchoredPosition = glm::vec2(0.0f);
  // Accepts the current position as is, so a later Layout does not mistake it for a move.
  derivedLocal_ = glm::vec2(localPosition().x, localPosition().y);
  localMovedBeforeLayout_ = false;
  laidOut_ = true;
  // Canvas space starts at the root, so its own matrix is the identity.
  canvasMatrix_ = glm::mat4(1.0f);
}

void RectTransform::LocalPositionSet() {
  if (inLayout_) return;
  const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
  if (!parentRect || !parentRect->laidOut()) {
    localMovedBeforeLayout_ = true;  // no parent rectangle yet: the next layout folds it in
    return;
  }
  const glm::vec2 localXY(localPosition().x, localPosition().y);
  anchoredPosition = localXY - ReferenceIn(parentRect->rect());
  // Marks the move as handled; otherwise the next Layout would fold it in again, against a parent
  // rectangle that may have changed.
  derivedLocal_ = localXY;
  localMovedBeforeLayout_ = false;
}

}  // namespace cacao
