/*
 * Scans every vertex position for the box's corners, starting from the first vertex rather than
 * zero so a mesh away from the origin keeps a tight box.
 */
#include "engine/render/Mesh.h"

#include <glm/common.hpp>

namespace cacao {

glm::vec3 Mesh::BoundsMin() const {
  if (positions.empty()) return glm::vec3(0.0f);
  glm::vec3 low = positions.front();
  for (const glm::vec3& p : positions) low = glm::min(low, p);
  return low;
}

glm::vec3 Mesh::BoundsMax() const {
  if (positions.empty()) return glm::vec3(0.0f);
  glm::vec3 high = positions.front();
  for (const glm::vec3& p : positions) high = glm::max(high, p);
  return high;
}

}  // namespace cacao
