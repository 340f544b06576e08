/*
 * Keeps a toggle's value and its mark in step, passing every change through one setter that
 * updates both before listeners run.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(Toggle)

void Toggle::Fields(JsonFields& f) {
  Selectable::Fields(f);
  f("isOn", isOn_)("graphic", graphic);
}

void Toggle::Awake() {
  Selectable::Awake();
  // Loading fields writes isOn_ directly, so the mark is matched to it here.
  ShowMark();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowMark() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace cacao
