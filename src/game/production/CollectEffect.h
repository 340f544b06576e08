#pragma once
#include <glm/glm.hpp>

namespace cacao {

// The coins that fly from a reward's button to the coin balance. Every page that pays coins
// calls it; the flight itself comes with the free-coin offer, and until then a payment
// shows only in the balance.
class CollectEffect {
 public:
  static void CollectCoin(const glm::vec3& position, int count);
};

}  // namespace cacao
