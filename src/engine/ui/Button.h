#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace cacao {

// A control that calls its click listeners when it is tapped while interactable. A tap on
// a button that is not interactable is taken (nothing behind it gets it) and calls nothing.
class Button : public Selectable, public PointerClickHandler {
  CACAO_COMPONENT(Button)

 public:
  ButtonClickedEvent onClick;

  void OnPointerClick(const PointerEvent& e) override;
  // A tap from code (the tutorial's simulated press): the same rules as a finger.
  void Press();
};

}  // namespace cacao
