/*
 * Ties the two scene references to the names they carry in scene data.
 */
#include "game/production/WayPointKey.h"

#include "engine/scene/SceneFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(WayPointKey)

void WayPointKey::Fields(JsonFields& f) { f("farmerPoint", farmerPoint)("carPoint", carPoint); }

}  // namespace cacao
