#pragma once
#include <glm/vec3.hpp>
#include <span>

#include "engine/tween/Tween.h"

namespace cacao {

class Transform;

// How the world's vehicles (trucks, forklifts, the free-coin car) drive an authored way: a
// smooth Catmull-Rom curve through its points from where the vehicle stands, at a constant
// speed in units per second, facing along the way, or away from it while reversing.
class VehicleDrive {
 public:
  static constexpr int kResolution = 10;

  static Tween Along(Transform& vehicle, std::span<const glm::vec3> way, float speed, bool reversing = false);
};

}  // namespace cacao
