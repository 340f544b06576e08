/*
 * Turns a named spot into the world position of its object at the moment of the call, read through
 * the singleton that holds it. Nothing is cached, so a caller following a spot that moves has to
 * ask again.
 */
#include "game/plantation/AreaSpots.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/plantation/OfficeScript.h"
#include "game/plantation/TreeParents.h"
#include "game/production/FactoryScript.h"

namespace cacao {

std::optional<glm::vec3> AreaSpots::PositionOf(AreaSpot spot) {
  // An unset target gives an absent result, not the origin, which a caller could not tell from a
  // real place.
  const auto of = [](const Ref<GameObject>& target) -> std::optional<glm::vec3> {
    if (!target) return std::nullopt;
    return target->transform().position();
  };
  switch (spot) {
    case AreaSpot::Plantation: return TreeParents::Instance ? of(TreeParents::Instance->target) : std::nullopt;
    case AreaSpot::Factory: return FactoryScript::Instance ? of(FactoryScript::Instance->target) : std::nullopt;
    case AreaSpot::Office: return OfficeScript::Instance ? of(OfficeScript::Instance->target) : std::nullopt;
    case AreaSpot::Car:
      if (!FreeCoinCarScript::Instance) return std::nullopt;
      return FreeCoinCarScript::Instance->transform().position();
    case AreaSpot::None: break;
  }
  return std::nullopt;
}

}  // namespace cacao
