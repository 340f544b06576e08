/*
 * Sends pointer clicks and presses from code through one check to onClick.
 */
#include "engine/ui/Button.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(Button)

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace cacao
