/*
 * Tests a ray against each listed collider and keeps the nearest hit, leaving `hit` untouched when
 * nothing is struck.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace cacao {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
  bool found = false;
  BoxCollider::All().ForEach([&](BoxCollider& collider) {
    const int layer = collider.gameObject().layer();
    // The range check comes first because shifting a 32-bit value by 32 or more is undefined.
    if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) return;
    if (!collider.isActiveAndEnabled()) return;
    float distance = 0.0f;
    if (!collider.Raycast(ray, maxDistance, distance)) return;
    // On equal distances the collider listed earlier wins.
    if (found && distance >= hit.distance) return;
    found = true;
    hit.collider = &collider;
    hit.gameObject = &collider.gameObject();
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
  });
  return found;
}

}  // namespace cacao
