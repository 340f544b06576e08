#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

namespace cacao {

class GameObject;

// The places the camera flies to: each upgrade area's tap point (the `target` of the
// plantation, the factory and the office, which a tap at the view's centre reaches) and the
// free-coin car. None is nowhere, for callers whose step does not fly.
enum class AreaSpot : std::uint8_t { None, Plantation, Factory, Office, Car };

// The world's buildings and the car put their spot's object here when they are made and take
// it back when they go, so the tutorial and the main page's shortcuts can fly to them without
// knowing the world's classes. A spot whose object is gone reads as absent.
class AreaSpots {
 public:
  static void Place(AreaSpot spot, GameObject* object);
  // Takes the spot back, if `object` is still the one placed there.
  static void Clear(AreaSpot spot, const GameObject* object);
  // Where the spot is in the world now; absent when its object is not in the scene.
  static std::optional<glm::vec3> PositionOf(AreaSpot spot);
};

}  // namespace cacao
