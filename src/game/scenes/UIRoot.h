#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

class UIManager;

// The game scene's entry, run when its object is created: derive the game values, build
// the panel stack, open the main page (whose entry starts the music and the clocks), then
// start with empty effect pools. On its first frame, once the whole world stands, it logs
// any relation of the world's named places that the game relies on and that is broken (a
// re-authored scene). It does nothing else, per frame or at its end.
class UIRoot : public Component {
  CACAO_COMPONENT(UIRoot)

 public:
  UIManager* uiManager = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace cacao
