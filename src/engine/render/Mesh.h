#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace cacao {

// A CPU mesh built in code: flat-shaded triangles, each vertex with its own normal and a
// base colour that the draw's colour tints. Faces never share vertices, so every facet
// keeps the hard low-poly edge.
struct Mesh {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec3> colours;
  std::vector<std::uint32_t> indices;
  // Drawn after the solid world, blended over it and hiding nothing: soft shadows. Such a
  // mesh's vertex colour is its coverage (red channel, 0 to 1), the draw colour its tint.
  bool translucent = false;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  // Smallest and largest corner of the mesh's local box; zero for an empty mesh.
  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;
};

}  // namespace cacao
