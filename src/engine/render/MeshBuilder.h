#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace cacao {

// Appends unit shapes, placed by a matrix, to a mesh. Unit shapes are centred on the
// origin and one unit across: a box from -0.5 to 0.5, a cylinder and a cone of radius 0.5
// from y -0.5 to 0.5 (the cone's tip on top), a ball of radius 0.5.
class MeshBuilder {
 public:
  explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour);
  // Corners in counter-clockwise order seen from the front.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 colour);
  void Box(const glm::mat4& place, glm::vec3 colour);
  void Cylinder(const glm::mat4& place, int segments, glm::vec3 colour);
  void Cone(const glm::mat4& place, int segments, glm::vec3 colour);
  void Ball(const glm::mat4& place, glm::vec3 colour);

 private:
  Mesh& mesh_;
};

// Placement helpers for the builders: a box of the given size whose centre is at `centre`.
glm::mat4 Place(glm::vec3 centre, glm::vec3 size);
glm::mat4 Place(glm::vec3 centre, glm::vec3 size, float yawDegrees);

}  // namespace cacao
