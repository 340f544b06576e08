/*
 * Looks up named groups of points under a scene transform and measures along the positions taken
 * from them. Read goes through Find, so a missing group is logged there and leaves the output
 * vector empty. Nearest and WayLength work on plain vectors and accept an empty one.
 */
#include "game/core/PathGroup.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace cacao {

Transform* PathGroup::Find(const Transform* parent, std::string_view name, std::string_view owner) {
  Transform* group = parent ? parent->Find(name) : nullptr;
  if (!group) Log::Error(owner, ": the scene has no path group \"", name, "\"");
  return group;
}

void PathGroup::Read(const Transform* parent, std::string_view name, std::string_view owner,
                     std::vector<glm::vec3>& out) {
  out.clear();
  const Transform* group = Find(parent, name, owner);
  if (!group) return;
  for (const Transform* point : group->children()) out.push_back(point->position());
}

// Strict comparison keeps the lower index when two points are equally near.
int PathGroup::Nearest(const std::vector<glm::vec3>& path, const glm::vec3& at) {
  int best = -1;
  float bestDistance = 0.0f;
  for (int i = 0; i < static_cast<int>(path.size()); ++i) {
    const float d = glm::distance(path[static_cast<std::size_t>(i)], at);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// `from` is a copy that walks along the path: from (0,0,0) through (3,0,0) and (3,4,0) gives 3 + 4
// = 7.
float PathGroup::WayLength(glm::vec3 from, const std::vector<glm::vec3>& path) {
  float length = 0.0f;
  for (const glm::vec3& point : path) {
    length += glm::length(point - from);
    from = point;
  }
  return length;
}

}  // namespace cacao
