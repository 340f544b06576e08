#pragma once
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace cacao {

// A half-line from `origin` along `direction` (kept unit length).
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(glm::vec3 from, glm::vec3 along)
      : origin(from), direction(glm::length(along) > 0.0f ? glm::normalize(along) : glm::vec3(0, 0, 1)) {}
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An infinite plane: the points p with dot(normal, p) + distance = 0.
struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  Plane(glm::vec3 inNormal, glm::vec3 inPoint)
      : normal(glm::normalize(inNormal)), distance(-glm::dot(glm::normalize(inNormal), inPoint)) {}
  // True when the ray meets the plane ahead of its origin; `enter` is the distance along it.
  // A ray parallel to the plane never meets it, so a drag aimed at the horizon is ignored.
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(normal, ray.direction);
    enter = 0.0f;
    if (std::abs(along) < 1e-7f) return false;
    enter = -(glm::dot(normal, ray.origin) + distance) / along;
    return enter > 0.0f;
  }
};

}  // namespace cacao
