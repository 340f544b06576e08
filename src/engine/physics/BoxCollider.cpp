/*
 * Keeps a list of enabled box colliders and answers bounds and ray queries for each. OnEnable and
 * OnDisable add and remove the collider through its slot, so the list follows its enabled state.
 * Both queries read the transform afresh, so moves need no notice.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(BoxCollider)

LiveList<BoxCollider>& BoxCollider::All() {
  static LiveList<BoxCollider> all;
  return all;
}

void BoxCollider::OnEnable() { All().Add(this, &liveSlot_); }

void BoxCollider::OnDisable() { All().Remove(this, &liveSlot_); }

void BoxCollider::Fields(JsonFields& f) { f("center", center)("size", size); }

Bounds BoxCollider::bounds() const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  // Seeded with the transformed centre, because a default box would also take in the world origin.
  Bounds box(glm::vec3(toWorld * glm::vec4(center, 1.0f)), glm::vec3(0.0f));
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    box.Encapsulate(glm::vec3(toWorld * glm::vec4(center + sign * size, 1.0f)));
  }
  return box;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
  // Into the collider's own space, where the box is axis-aligned; distances are measured
  // back in the world so that scaled objects compare fairly with the others.
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 along = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  // Ray would replace a zero direction with +z, so stop before building one.
  if (glm::length(along) <= 0.0f) return false;
  float localDistance = 0.0f;
  if (!Bounds(center, size).IntersectRay(Ray(origin, along), localDistance)) return false;
  // Ray normalises `along`, so localDistance counts local units; at scale 2, a local distance of 3
  // becomes 6 in the world.
  const glm::vec3 localHit = origin + glm::normalize(along) * localDistance;
  const glm::vec3 worldHit = glm::vec3(transform().localToWorldMatrix() * glm::vec4(localHit, 1.0f));
  distance = glm::length(worldHit - ray.origin);
  return distance <= maxDistance;
}

}  // namespace cacao
