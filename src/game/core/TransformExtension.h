#pragma once
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

namespace cacao {

// Setters of one coordinate that keep the others: world and local position, the anchored
// position and size of an interface rectangle, and the local scale.
class TransformExtension {
 public:
  static void SetPosX(Transform& t, float x);
  static void SetPosY(Transform& t, float y);
  static void SetPosZ(Transform& t, float z);
  static void SetLocalPosX(Transform& t, float x);
  static void SetLocalPosY(Transform& t, float y);
  static void SetLocalPosZ(Transform& t, float z);
  static void SetAnchoredPosX(RectTransform& t, float x) { t.anchoredPosition.x = x; }
  static void SetAnchoredPosY(RectTransform& t, float y) { t.anchoredPosition.y = y; }
  static void SetWidth(RectTransform& t, float width) { t.sizeDelta.x = width; }
  static void SetHeight(RectTransform& t, float height) { t.sizeDelta.y = height; }
  static void SetLocalScaleX(Transform& t, float x);
  static void SetLocalScaleY(Transform& t, float y);
  static void SetLocalScaleZ(Transform& t, float z);
};

}  // namespace cacao
