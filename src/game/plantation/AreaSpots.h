#pragma once
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

namespace cacao {

// The places the camera flies to: each upgrade area's tap point (the `target` of the
// plantation, the factory and the office, which a tap at the view's centre reaches) and the
// free-coin car. None is nowhere, for callers whose step does not fly.
enum class AreaSpot : std::uint8_t { None, Plantation, Factory, Office, Car };

class AreaSpots {
 public:
  // Where the spot is in the world now; absent when its object is not in the scene.
  static std::optional<glm::vec3> PositionOf(AreaSpot spot);
};

}  // namespace cacao
