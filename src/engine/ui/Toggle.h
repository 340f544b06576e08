#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace cacao {

// An on/off control: a tap while interactable flips it; its mark (`graphic`) shows while it
// is on; listeners hear every change of the value, from a tap or from code.
class Toggle : public Selectable, public PointerClickHandler {
  CACAO_COMPONENT(Toggle)

 public:
  Ref<Graphic> graphic;
  ToggleEvent onValueChanged;

  void Fields(JsonFields& f) override;
  bool isOn() const { return isOn_; }
  // Sets the value; listeners hear it only when it changes.
  void SetIsOn(bool on);
  // Sets the value without telling the listeners (restoring a saved setting).
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& e) override;

 protected:
  void Awake() override;

 private:
  void ShowMark();
  bool isOn_ = true;
};

}  // namespace cacao
