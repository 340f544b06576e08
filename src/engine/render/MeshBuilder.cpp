/*
 * Turns placed unit shapes into flat-shaded triangles appended to the caller's mesh. Every shape
 * moves its corners through the placement matrix first and then hands them to Triangle, directly
 * or through Quad, so normals come from the final corners and stay right under uneven scaling.
 * Triangle is the one place that writes to the mesh, which keeps its vertex arrays equally long.
 * Corner order decides which way a facet faces; Ball corrects it, while the other shapes need a
 * matrix that does not mirror.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace cacao {

namespace {

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

constexpr float kPi = 3.14159265358979f;

// Steps run counter-clockwise seen from above because z is negated: with 4 segments, point 0 is
// (0.5, y, 0) and point 1 is (0, y, -0.5). The side and cap windings below depend on this
// direction.
glm::vec3 RingPoint(int i, int segments, float y) {
  const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
  return glm::vec3(0.5f * std::cos(a), y, -0.5f * std::sin(a));
}

}  // namespace

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour) {
  glm::vec3 n = glm::cross(b - a, c - a);
  // This length is twice the triangle's area; returning here leaves the mesh untouched, so no
  // array gets ahead of the others.
  const float len = glm::length(n);
  if (len <= 1e-12f) return;  // a degenerate facet would light as black
  n /= len;
  // Taken before the corners are pushed, so the indices point at this triangle's own three
  // vertices.
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  for (const glm::vec3& p : {a, b, c}) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.colours.push_back(colour);
  }
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 colour) {
  // Both halves share the diagonal from a to c, and each computes its own normal, so corners that
  // are not in one plane show a crease there.
  Triangle(a, b, c, colour);
  Triangle(a, c, d, colour);
}

void MeshBuilder::Box(const glm::mat4& m, glm::vec3 colour) {
  auto p = [&](float x, float y, float z) { return Apply(m, glm::vec3(x, y, z)); };
  const float h = 0.5f;
  Quad(p(-h, -h, h), p(h, -h, h), p(h, h, h), p(-h, h, h), colour);      // front +z
  Quad(p(h, -h, -h), p(-h, -h, -h), p(-h, h, -h), p(h, h, -h), colour);  // back -z
  Quad(p(h, -h, h), p(h, -h, -h), p(h, h, -h), p(h, h, h), colour);      // right +x
  Quad(p(-h, -h, -h), p(-h, -h, h), p(-h, h, h), p(-h, h, -h), colour);  // left -x
  Quad(p(-h, h, h), p(h, h, h), p(h, h, -h), p(-h, h, -h), colour);      // top +y
  Quad(p(-h, -h, -h), p(h, -h, -h), p(h, -h, h), p(-h, -h, h), colour);  // bottom -y
}

void MeshBuilder::Cylinder(const glm::mat4& m, int segments, glm::vec3 colour) {
  const glm::vec3 top = Apply(m, glm::vec3(0, 0.5f, 0));
  const glm::vec3 bottom = Apply(m, glm::vec3(0, -0.5f, 0));
  // Each step adds one side quad and a wedge of both caps. The last step's i + 1 equals
  // `segments`, a full turn, which closes the ring.
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 b0 = Apply(m, RingPoint(i, segments, -0.5f));
    const glm::vec3 b1 = Apply(m, RingPoint(i + 1, segments, -0.5f));
    const glm::vec3 t0 = Apply(m, RingPoint(i, segments, 0.5f));
    const glm::vec3 t1 = Apply(m, RingPoint(i + 1, segments, 0.5f));
    Quad(b0, b1, t1, t0, colour);
    Triangle(top, t0, t1, colour);
    Triangle(bottom, b1, b0, colour);
  }
}

void MeshBuilder::Cone(const glm::mat4& m, int segments, glm::vec3 colour) {
  const glm::vec3 tip = Apply(m, glm::vec3(0, 0.5f, 0));
  const glm::vec3 bottom = Apply(m, glm::vec3(0, -0.5f, 0));
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 b0 = Apply(m, RingPoint(i, segments, -0.5f));
    const glm::vec3 b1 = Apply(m, RingPoint(i + 1, segments, -0.5f));
    Triangle(b0, b1, tip, colour);
    Triangle(bottom, b1, b0, colour);
  }
}

void MeshBuilder::Ball(const glm::mat4& m, glm::vec3 colour) {
  // An icosahedron: twenty facets read as a round crown from above.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  // Each table corner lies sqrt(1 + t * t), about 1.902, from the origin, so a scale of about
  // 0.263 brings it to radius 0.5.
  const float s = 0.5f / std::sqrt(1.0f + t * t);
  const glm::vec3 v[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  const int f[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  // The moved origin is the reference for the outward test, so it holds wherever the matrix puts
  // the ball.
  const glm::vec3 centre = Apply(m, glm::vec3(0.0f));
  for (const auto& face : f) {
    const glm::vec3 a = Apply(m, v[face[0]] * s);
    glm::vec3 b = Apply(m, v[face[1]] * s);
    glm::vec3 c = Apply(m, v[face[2]] * s);
    // Keep every facet facing outward whatever the table's winding, so the light falls right.
    if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre) < 0.0f) std::swap(b, c);
    Triangle(a, b, c, colour);
  }
}

glm::mat4 Place(glm::vec3 centre, glm::vec3 size) { return Place(centre, size, 0.0f); }

glm::mat4 Place(glm::vec3 centre, glm::vec3 size, float yawDegrees) {
  // The calls multiply on the right, so a point is scaled first, then turned, then moved: with
  // size (2, 1, 1) and a yaw of 90, (0.5, 0, 0) ends one unit towards -z from `centre`.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
  m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return glm::scale(m, size);
}

}  // namespace cacao
