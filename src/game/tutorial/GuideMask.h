#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIImage.h"

namespace cacao {

// The tutorial's full-screen tap filter: it swallows every tap except inside the touch zone,
// the hole over the one control or world spot the player must tap next; taps inside fall
// through to what lies below. It also carries the dialog box and the pointer picture, and the
// shade that darkens the screen around the hole.
class GuideMask : public UIImage {
  CACAO_COMPONENT(GuideMask)

 public:
  static constexpr glm::vec4 kDark{0.0f, 0.0f, 0.0f, 0.5f};
  static constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
  // Where the zone waits when no tap may pass: far off screen, with no size.
  static constexpr glm::vec3 kParked{-2000.0f, 0.0f, 0.0f};
  // The zone over a control that has no size of its own (a button laid out by its label).
  static constexpr glm::vec2 kFallbackZone{142.0f, 172.0f};

  RectRef touchZone;
  RectRef chickImage;
  RectRef dialogTran;
  Ref<Text> dialogText;
  // The darkening around the hole (drawn outside the zone's stencil).
  Ref<GameObject> shade;

  void Fields(JsonFields& f) override;
  bool IsRaycastLocationValid(const glm::vec2& screenPoint) const override;

  // Highlights `dest` with the screen darkened and the pointer over it.
  void MaskRect(RectTransform& dest);
  // Highlights `dest` with a clear mask and the pointer `pos` away from it.
  void MaskRect(RectTransform& dest, glm::vec3 pos);
  void ShowDialog(const std::string& content);
  void CloseDialog();
  // No tap passes and nothing of the tutorial shows.
  void Block();

  // The zone at a local position of the tutorial layer with a size (size zero: no tap passes).
  void PlaceZone(glm::vec3 localPosition, glm::vec2 size);
  void ShowPointerAt(glm::vec3 localPosition);
  void HidePointer();
  // A rectangle's size as last laid out, or as authored before its first layout.
  static glm::vec2 SizeOf(const RectTransform& rect);
  // Where a rectangle's pivot (or its middle) lies on the screen, in the canvas units that
  // every root canvas shares (the pages' and the tutorial's), and a move of a rectangle's
  // pivot to such a point.
  static glm::vec3 CanvasPosition(const RectTransform& rect);
  static glm::vec3 CanvasCentre(const RectTransform& rect);
  static void SetCanvasPosition(RectTransform& rect, glm::vec3 canvasPoint);

 private:
  void Highlight(RectTransform& dest, glm::vec2 zoneSize, glm::vec3 pointerOffset, glm::vec4 maskColour);
  void ShowShade(bool shown);
};

}  // namespace cacao
