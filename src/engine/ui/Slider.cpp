/*
 * Maps a pointer position along the slider's rectangle to a value from 0 to 1 and shows it through
 * the anchors of the fill and handle. A press starts the drag, Update continues it, and release or
 * disabling ends it; FollowPointer feeds each position to SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransformUtility.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(Slider)

void Slider::Fields(JsonFields& f) {
  Selectable::Fields(f);
  f("value", value_)("fillRect", fillRect)("handleRect", handleRect);
}

void Slider::Awake() {
  Selectable::Awake();
  // A value read from data may lie outside the range; no listener is told of this correction.
  value_ = std::clamp(value_, 0.0f, 1.0f);
  ShowValue();
}

void Slider::SetValue(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (clamped == value_) return;
  SetValueWithoutNotify(clamped);
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  // The base call has to come first: it decides pressed(), which stays false on a control that is
  // not interactable.
  dragging_ = pressed();
  if (dragging_) FollowPointer(e.position);
}

void Slider::OnPointerUp(const PointerEvent& e) {
  if (dragging_) FollowPointer(e.position);
  dragging_ = false;
  Selectable::OnPointerUp(e);
}

// The finger may leave the slider's rectangle while it drags: the value still follows it,
// held at the ends.
void Slider::Update() {
  if (!dragging_) return;
  const Input& input = Input::Current();
  // Ends the drag even if no OnPointerUp reaches this slider.
  if (!input.GetMouseButton(0)) {
    dragging_ = false;
    return;
  }
  FollowPointer(glm::vec2(input.mousePosition()));
}

void Slider::OnDisable() {
  dragging_ = false;
  Selectable::OnDisable();
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
  const RectTransform* own = gameObject().rectTransform<RectTransform>();
  glm::vec2 local(0.0f);
  if (!own || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, screenPoint, local)) return;
  const Rect area = own->rect();
  if (area.size.x <= 0.0f) return;
  // With min.x = -100 and width 200, local x 50 gives 0.75; x 130 gives 1.15, which SetValue
  // clamps to 1.
  SetValue((local.x - area.min.x) / area.size.x);
}

void Slider::ShowValue() {
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMax = glm::vec2(value_, fill->anchorMax.y);
  }
  if (RectTransform* handle = handleRect.get()) {
    // Both anchors share one x, so the handle moves instead of stretching.
    handle->anchorMin = glm::vec2(value_, handle->anchorMin.y);
    handle->anchorMax = glm::vec2(value_, handle->anchorMax.y);
  }
}

}  // namespace cacao
