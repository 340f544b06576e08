#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace cacao {

// Base of the controls that take taps (buttons, toggles): whether it is interactable (its
// own flag and every canvas group above it) and its look, a tint of its target graphic
// (the graphic on its own object unless one is named): normal, pressed while a finger is
// down on it, disabled while it is not interactable.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void Fields(JsonFields& f) override;
  // Its own flag and every canvas group above it allow taps.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void ApplyLook();

 private:
  bool pressed_ = false;
};

}  // namespace cacao
