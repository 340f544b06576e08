#include "game/production/CollectEffect.h"

namespace cacao {

void CollectEffect::CollectCoin(const glm::vec3&, int) {}

}  // namespace cacao
