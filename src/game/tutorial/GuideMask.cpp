/*
 * Decides which taps the tutorial layer keeps and places the hole, pointer, dialog and shade. The
 * hit test reads the zone's current size on each call, so moving or resizing the zone is all it
 * takes to open or shut the hole. Highlighting a control goes through canvas units, because the
 * control and the zone may have different parents; the plain placing calls take positions local to
 * the layer.
 */
#include "game/tutorial/GuideMask.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/SceneFields.h"
#include "engine/ui/RectTransformUtility.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(GuideMask)

void GuideMask::Fields(JsonFields& f) {
  UIImage::Fields(f);
  f("touchZone", touchZone)("chickImage", chickImage)("dialogTran", dialogTran)("dialogText", dialogText);
  f("shade", shade);
}

// Strict on every side: a tap on the zone's very edge stays with the mask.
bool GuideMask::IsRaycastLocationValid(const glm::vec2& screenPoint) const {
  const RectTransform* zone = touchZone.get();
  glm::vec2 local;
  // True means the mask takes the tap, so a missing zone or a point that cannot be mapped blocks
  // it.
  if (!zone || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*zone, screenPoint, local)) return true;
  const glm::vec2 half = SizeOf(*zone) * 0.5f;
  // With a zone of size zero no point passes, since 0 < x < 0 never holds.
  const bool inside = -half.x < local.x && local.x < half.x && -half.y < local.y && local.y < half.y;
  return !inside;
}

glm::vec2 GuideMask::SizeOf(const RectTransform& rect) { return rect.laidOut() ? rect.size() : rect.sizeDelta; }

glm::vec3 GuideMask::CanvasPosition(const RectTransform& rect) {
  if (!rect.laidOut()) {
    // Not laid out yet (a copy made this frame): where its parent will place it.
    const auto* parent = dynamic_cast<const RectTransform*>(rect.parent());
    const glm::vec4 local(rect.localPosition(), 1.0f);
    return parent ? glm::vec3(parent->canvasMatrix() * local) : glm::vec3(local);
  }
  return glm::vec3(rect.canvasMatrix() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

// The zone and the pointer go over the middle of a control, whatever its pivot.
glm::vec3 GuideMask::CanvasCentre(const RectTransform& rect) {
  // A pivot of (0, 0) on a 100 by 40 control gives (50, 20); a centred pivot gives no shift.
  const glm::vec2 fromPivot = (glm::vec2(0.5f) - rect.pivot) * SizeOf(rect);
  if (!rect.laidOut()) {
    const glm::vec3 scale = rect.localScale();
    return CanvasPosition(rect) + glm::vec3(fromPivot.x * scale.x, fromPivot.y * scale.y, 0.0f);
  }
  return glm::vec3(rect.canvasMatrix() * glm::vec4(fromPivot, 0.0f, 1.0f));
}

void GuideMask::SetCanvasPosition(RectTransform& rect, glm::vec3 canvasPoint) {
  const auto* parent = dynamic_cast<const RectTransform*>(rect.parent());
  const glm::mat4 toParent = parent ? glm::inverse(parent->canvasMatrix()) : glm::mat4(1.0f);
  const glm::vec3 local(toParent * glm::vec4(canvasPoint, 1.0f));
  // Depth is dropped so the rectangle stays flat on its parent's plane.
  rect.SetLocalPosition({local.x, local.y, 0.0f});
}

void GuideMask::MaskRect(RectTransform& dest) { Highlight(dest, SizeOf(dest), glm::vec3(0.0f), kDark); }

void GuideMask::MaskRect(RectTransform& dest, glm::vec3 pos) {
  glm::vec2 size = SizeOf(dest);
  // Only a size of zero on both axes gets the fallback; otherwise the hole would let no tap
  // through.
  if (size == glm::vec2(0.0f)) size = kFallbackZone;
  Highlight(dest, size, pos, kClear);
}

void GuideMask::Highlight(RectTransform& dest, glm::vec2 zoneSize, glm::vec3 pointerOffset, glm::vec4 maskColour) {
  if (RectTransform* pointer = chickImage.get()) {
    pointer->gameObject().SetActive(true);
    // The offset moves the pointer alone; the zone below stays centred on the control.
    SetCanvasPosition(*pointer, CanvasCentre(dest) + pointerOffset);
  }
  if (RectTransform* zone = touchZone.get()) {
    SetCanvasPosition(*zone, CanvasCentre(dest));
    zone->sizeDelta = zoneSize;
  }
  color = maskColour;
  ShowShade(true);
}

void GuideMask::ShowDialog(const std::string& content) {
  if (RectTransform* dialog = dialogTran.get()) dialog->gameObject().SetActive(true);
  if (dialogText) dialogText->text = content;
  ShowShade(true);
}

// The shade is left as it is, so a hole step that follows a dialog keeps its darkening.
void GuideMask::CloseDialog() {
  if (RectTransform* dialog = dialogTran.get()) dialog->gameObject().SetActive(false);
}

void GuideMask::Block() {
  PlaceZone(kParked, glm::vec2(0.0f));
  CloseDialog();
  HidePointer();
  // The mask turns invisible but still takes taps: the hit test looks at the zone, not at the
  // colour.
  color = kClear;
  ShowShade(false);
}

void GuideMask::PlaceZone(glm::vec3 localPosition, glm::vec2 size) {
  RectTransform* zone = touchZone.get();
  if (!zone) return;
  zone->SetLocalPosition(localPosition);
  zone->sizeDelta = size;
}

void GuideMask::ShowPointerAt(glm::vec3 localPosition) {
  RectTransform* pointer = chickImage.get();
  if (!pointer) return;
  pointer->gameObject().SetActive(true);
  pointer->SetLocalPosition(localPosition);
}

void GuideMask::HidePointer() {
  if (RectTransform* pointer = chickImage.get()) pointer->gameObject().SetActive(false);
}

void GuideMask::ShowShade(bool shown) {
  if (shade) shade->SetActive(shown);
}

}  // namespace cacao
