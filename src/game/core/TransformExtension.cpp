/*
 * Changes one coordinate of a transform's world position, local position or local scale. Each
 * setter hands SetAxis an axis index, 0 to 2 for x to z, with a getter and setter of the same
 * property. Mixing the pairs, such as a world getter with a local setter, would write the two
 * untouched coordinates in the wrong space.
 */
#include "game/core/TransformExtension.h"

namespace cacao {
namespace {

template <class Get, class Set>
void SetAxis(Transform& t, int axis, float value, Get get, Set set) {
  // v is a changed copy that takes effect through the setter: with position (1,2,3), SetPosY(t, 5)
  // writes (1,5,3).
  glm::vec3 v = (t.*get)();
  v[axis] = value;
  (t.*set)(v);
}

}  // namespace

void TransformExtension::SetPosX(Transform& t, float x) {
  SetAxis(t, 0, x, &Transform::position, &Transform::SetPosition);
}
void TransformExtension::SetPosY(Transform& t, float y) {
  SetAxis(t, 1, y, &Transform::position, &Transform::SetPosition);
}
void TransformExtension::SetPosZ(Transform& t, float z) {
  SetAxis(t, 2, z, &Transform::position, &Transform::SetPosition);
}

void TransformExtension::SetLocalPosX(Transform& t, float x) {
  SetAxis(t, 0, x, &Transform::localPosition, &Transform::SetLocalPosition);
}
void TransformExtension::SetLocalPosY(Transform& t, float y) {
  SetAxis(t, 1, y, &Transform::localPosition, &Transform::SetLocalPosition);
}
void TransformExtension::SetLocalPosZ(Transform& t, float z) {
  SetAxis(t, 2, z, &Transform::localPosition, &Transform::SetLocalPosition);
}

void TransformExtension::SetLocalScaleX(Transform& t, float x) {
  SetAxis(t, 0, x, &Transform::localScale, &Transform::SetLocalScale);
}
void TransformExtension::SetLocalScaleY(Transform& t, float y) {
  SetAxis(t, 1, y, &Transform::localScale, &Transform::SetLocalScale);
}
void TransformExtension::SetLocalScaleZ(Transform& t, float z) {
  SetAxis(t, 2, z, &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace cacao
