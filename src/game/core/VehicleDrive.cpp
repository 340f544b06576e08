/*
 * Builds a path tween whose third number counts as a speed rather than a duration, because
 * SpeedBased is set.
 */
#include "game/core/VehicleDrive.h"

#include "engine/tween/Tweens.h"

namespace cacao {

Tween VehicleDrive::Along(Transform& vehicle, std::span<const glm::vec3> way, float speed, bool reversing) {
  return Tweens::PathMove(vehicle, way, speed, PathType::CatmullRom)
      .SpeedBased()
      .SetEase(Ease::Linear)
      .SetResolution(kResolution)
      .SetLookAlongPath(reversing);
}

}  // namespace cacao
