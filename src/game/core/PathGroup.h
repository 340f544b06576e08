#pragma once
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace cacao {

class Transform;

// The world's authored paths and places are named groups of points in the scene ("boxPath",
// "Lane_1", "Slots"), so re-authoring a generator can reorder or add points without the
// game reading the wrong ones. A group's points are its children, in order.
class PathGroup {
 public:
  // The child group `name` of `parent`; absent (and logged, naming `owner`) when missing.
  static Transform* Find(const Transform* parent, std::string_view name, std::string_view owner);
  // The world positions of the group's points; empty (and logged) when the group is missing.
  static void Read(const Transform* parent, std::string_view name, std::string_view owner, std::vector<glm::vec3>& out);
  // The index of the point of `path` nearest to `at`, or -1 for an empty path.
  static int Nearest(const std::vector<glm::vec3>& path, const glm::vec3& at);
  // The way from `from` through every point of `path` in turn.
  static float WayLength(glm::vec3 from, const std::vector<glm::vec3>& path);
};

}  // namespace cacao
