#include "engine/scene/RectTransform.h"

namespace cacao {

void RectTransform::Layout(const Rect& parentRect, const glm::mat4& parentCanvasMatrix) {
  const glm::vec2 anchorMinPoint = parentRect.min + parentRect.size * anchorMin;
  const glm::vec2 anchorMaxPoint = parentRect.min + parentRect.size * anchorMax;
  const glm::vec2 reference = glm::mix(anchorMinPoint, anchorMaxPoint, pivot);
  const glm::vec3 local = localPosition();
  const glm::vec2 localXY(local.x, local.y);
  // Code moved the element by its local position: that move becomes its anchored position.
  const bool movedByCode = laidOut_ ? localXY != derivedLocal_ : localMovedBeforeLayout_;
  if (movedByCode) anchoredPosition = localXY - reference;
  localMovedBeforeLayout_ = false;

  size_ = (anchorMaxPoint - anchorMinPoint) + sizeDelta;
  derivedLocal_ = reference + anchoredPosition;
  if (derivedLocal_ != localXY) {
    Transform::SetLocalPosition(glm::vec3(derivedLocal_, local.z));
    localMovedBeforeLayout_ = false;  // our own write, not a move by code
  }
  laidOut_ = true;
  canvasMatrix_ = parentCanvasMatrix * localMatrix();
}

void RectTransform::LayoutAsRoot(const glm::vec2& size) {
  size_ = size;
  sizeDelta = size;
  pivot = glm::vec2(0.5f);
  anchoredPosition = glm::vec2(0.0f);
  derivedLocal_ = glm::vec2(localPosition().x, localPosition().y);
  localMovedBeforeLayout_ = false;
  laidOut_ = true;
  canvasMatrix_ = glm::mat4(1.0f);
}

void RectTransform::LocalPositionSet() { localMovedBeforeLayout_ = true; }

}  // namespace cacao
