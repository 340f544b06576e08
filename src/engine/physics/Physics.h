#pragma once
#include "engine/physics/Ray.h"

namespace cacao {

class BoxCollider;
class GameObject;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  GameObject* gameObject = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
};

// Ray casts against the enabled box colliders whose object's layer is in `layerMask`.
class Physics {
 public:
  static constexpr unsigned kAllLayers = 0xFFFFFFFFu;
  // The nearest hit within `maxDistance`; false when nothing is hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, unsigned layerMask = kAllLayers);
};

}  // namespace cacao
