/*
 * Grows an axis-aligned box to take in points and tests points and rays against it, faces
 * included.
 */
#include "engine/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cacao {

void Bounds::Encapsulate(glm::vec3 p) {
  const glm::vec3 low = glm::min(min(), p);
  const glm::vec3 high = glm::max(max(), p);
  center = (low + high) * 0.5f;
  extents = (high - low) * 0.5f;
}

bool Bounds::Contains(glm::vec3 p) const {
  const glm::vec3 low = min(), high = max();
  return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z && p.z <= high.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Starting at 0 makes a box wholly behind the origin fail the near > far test.
  float near = 0.0f;
  float far = std::numeric_limits<float>::infinity();
  const glm::vec3 low = min(), high = max();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = ray.origin[axis], d = ray.direction[axis];
    if (std::abs(d) < 1e-9f) {
      if (o < low[axis] || o > high[axis]) return false;  // parallel and outside this slab
      continue;
    }
    float t0 = (low[axis] - o) / d;
    float t1 = (high[axis] - o) / d;
    // A ray running down the axis meets the high face first: origin 5, direction -1 and slab 0..2
    // give 5 and 3, swapped to 3 and 5.
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return false;
  }
  distance = near;
  return true;
}

}  // namespace cacao
