#pragma once
#include <string>
#include <vector>

#include "game/production/TruckWaitScript.h"

namespace cacao {

class World;

// The relations between the world's named places that the game relies on and that a
// re-authored scene must keep: the toll gate's marker lies on every truck's way out, the
// dock's slots lie on the dock's road, every mover's way stays on a road and, but for the
// free-coin car that comes from out of sight, inside the camera's boundary markers, and no
// two movers' resting places overlap. Broken() lists each broken
// relation as a readable line (empty when the scene holds together), so a generator's
// change can be checked before anyone plays it.
class SceneRelations {
 public:
  // How far the toll marker may lie from a point of a way out (the sale happens there).
  static constexpr float kTollReach = TruckWaitScript::kSaleReach;
  // The spacing at which a way is walked between its points for the road and bounds checks.
  static constexpr float kSampleStep = 1.0f;
  // Half the length of each kind of mover at rest: two resting places closer than the sum overlap.
  static constexpr float kTruckReach = 2.6f;
  static constexpr float kForkliftReach = 1.5f;
  static constexpr float kCarReach = 2.4f;

  static std::vector<std::string> Broken(const World& world);
};

}  // namespace cacao
