#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// Starts the game scene when its object is created: derives every game value from the
// tables and the saved levels before any world object sets itself up, and starts with
// empty effect pools. (The panel stack and the main page join this entry where they live.)
class UIRoot : public Component {
  CACAO_COMPONENT(UIRoot)

 protected:
  void Awake() override;
};

}  // namespace cacao
