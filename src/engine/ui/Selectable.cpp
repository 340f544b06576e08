/*
 * Derives a control's tint from its press state and interactable flags, with ApplyLook as the one
 * place that sets it.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/CanvasGroup.h"

namespace cacao {

void Selectable::Fields(JsonFields& f) {
  f("interactable", interactable)("targetGraphic", targetGraphic);
  f("normalColor", normalColor)("pressedColor", pressedColor)("disabledColor", disabledColor);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  ApplyLook();
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at the control's own object, so a group there counts too; disabled groups are passed
  // over.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->isActiveAndEnabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  // A press that begins while the control is not interactable stays unrecorded, even if it becomes
  // interactable before the release.
  pressed_ = IsInteractable();
  ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyLook();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyLook();
}

// Flags and groups can change without a call to this control, so the tint is worked out again
// here.
void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::ApplyLook() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace cacao
