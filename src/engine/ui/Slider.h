#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIFields.h"

namespace cacao {

// A horizontal control for a value from 0 to 1: a press puts the value where the finger is
// along its own rectangle, and while the finger stays down the value follows it. The fill
// (`fillRect`) stretches from the left edge to the value and the knob (`handleRect`) sits on
// it. Listeners hear every change of the value, from a finger or from code.
class Slider : public Selectable {
  CACAO_COMPONENT(Slider)

 public:
  RectRef fillRect;
  RectRef handleRect;
  UIEvent<float> onValueChanged;

  void Fields(JsonFields& f) override;
  float value() const { return value_; }
  // Clamped to [0, 1]; listeners hear it only when it changes.
  void SetValue(float value);
  // Sets the value without telling the listeners (restoring a saved setting).
  void SetValueWithoutNotify(float value);
  bool dragging() const { return dragging_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FollowPointer(glm::vec2 screenPoint);
  void ShowValue();
  float value_ = 1.0f;
  bool dragging_ = false;
};

}  // namespace cacao
