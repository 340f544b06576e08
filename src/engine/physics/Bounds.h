#pragma once
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Ray.h"

namespace cacao {

// An axis-aligned box by centre and half size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  Bounds() = default;
  Bounds(glm::vec3 c, glm::vec3 size) : center(c), extents(size * 0.5f) {}
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  void Encapsulate(glm::vec3 p);
  bool Contains(glm::vec3 p) const;
  // Slab test: the distance along the ray to the first point inside the box (0 when the
  // ray starts inside), false when it misses.
  bool IntersectRay(const Ray& ray, float& distance) const;
};

}  // namespace cacao
