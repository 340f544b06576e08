#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

// Two named anchors of the scene, found through `Instance`: where farmers and where cars
// gather. Set in the scene; the game's own code reads neither.
class WayPointKey : public MonoSingleton<WayPointKey> {
  CACAO_COMPONENT(WayPointKey)

 public:
  Ref<GameObject> farmerPoint;
  Ref<GameObject> carPoint;

  void Fields(JsonFields& f) override;
};

}  // namespace cacao
