#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

class UIManager;

// The game scene's entry, run when its object is created: derive the game values, build
// the panel stack, open the main page (whose entry starts the music and the clocks), then
// start with empty effect pools. On its first frame, once the whole world stands, it logs
// any relation of the world's named places that the game relies on and that is broken (a
// re-authored scene). For the scene's life it routes the world's requests upward: a tapped
// building's "OpenArea" to its upgrade page, game state's tips to the tips page. It does
// nothing per frame.
class UIRoot : public Component {
  CACAO_COMPONENT(UIRoot)

 public:
  // A world torn down whole calls no OnDestroy: the subscription is taken back here too.
  ~UIRoot() override;

  UIManager* uiManager = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  bool subscribed_ = false;
};

}  // namespace cacao
