#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

class UIManager;

// The game scene's entry, run when its object is created: derive the game values, build
// the panel stack, open the main page (whose entry starts the music and the clocks), then
// start with empty effect pools. It does nothing else, per frame or at its end.
class UIRoot : public Component {
  CACAO_COMPONENT(UIRoot)

 public:
  UIManager* uiManager = nullptr;

 protected:
  void Awake() override;
};

}  // namespace cacao
