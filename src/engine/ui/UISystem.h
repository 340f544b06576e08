#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIDrawList.h"

namespace cacao {

class Canvas;
class GameObject;
class Input;
class Graphic;
class Transform;

// The interface as a whole: the screen it is laid out for, the enabled root canvases, the
// layout pass, the tap search and dispatch, and filling the frame's draw list.
//
// Screen points are pixels with the origin at the screen's lower-left and y up. Canvas
// points are canvas units with the origin at the screen's centre. Later siblings are drawn
// later and so lie in front; a tap goes to the front-most element that takes taps.
class UISystem {
 public:
  static UISystem& Current();

  // Forgets the pressed control (a new engine); installs the interface's hit test for the
  // camera's "is the pointer over the interface" question.
  void Reset();
  // The frame's pointer: a press of the primary button (or a finger) goes down on the
  // interface, its release comes up (called by the engine after reading input).
  void ProcessInput(const Input& input);

  // The drawing surface (the engine's Screen, which the window keeps up to date).
  void SetScreenSize(const glm::vec2& pixels);
  glm::vec2 screenSize() const;

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // Lays every root canvas out for the current screen.
  void Layout();
  // Lays out, then adds every visible element back to front (the list is cleared first).
  void Draw(UIDrawList& list);

  // The screen rectangles (pixels, origin at the lower left) of the controls that the last
  // Draw drew: each button, toggle, slider or other element that takes taps, with
  // everything it holds (its icon, its label, a badge beside it); a backdrop that stops taps
  // over most of the screen is not one. The world's labels keep clear of them, whatever a
  // page holds.
  const std::vector<Rect>& controlBounds() const { return controlBounds_; }
  // The surface those rectangles belong to.
  glm::vec2 controlBoundsScreen() const { return screen_; }

  // The front-most tap target under a screen point (laid out first), or absent.
  GameObject* Raycast(const glm::vec2& screenPoint);
  bool IsPointerOverUI(const glm::vec2& screenPoint) { return Raycast(screenPoint) != nullptr; }

  // A finger down, then up: a click reaches the object that was pressed if the finger
  // comes up over it again.
  void PointerDown(const glm::vec2& screenPoint);
  void PointerUp(const glm::vec2& screenPoint);
  void Tap(const glm::vec2& screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
  }

  // Conversions for the root canvas that holds `t`.
  glm::vec2 ScreenToCanvas(const glm::vec2& screenPoint, const Transform& t) const;
  glm::vec2 CanvasToScreen(const glm::vec2& canvasPoint, const Transform& t) const;
  float ScaleFactorOf(const Transform& t) const;

 private:
  void SortCanvases();
  void LayoutTree(Transform& t, const Rect& parentRect, const glm::mat4& parentMatrix);
  void DrawTree(Transform& t, struct UIDrawContext& context);
  bool IsControl(const RectTransform& t, const Graphic* g, const struct UIDrawContext& context) const;
  void AddControlBounds(const UIDrawList& list, std::size_t first);
  static void MaskQuad(Transform& t, struct UIDrawContext& context, UIStencil op);
  void RaycastTree(Transform& t, const glm::vec2& screenPoint, const glm::vec2& canvasPoint);
  const Canvas* RootCanvasOf(const Transform& t) const;

  glm::vec2 screen_{0.0f};             // the surface as of the last layout
  std::vector<Ref<Canvas>> canvases_;  // enabled canvases, in the order they were enabled
  std::vector<Canvas*> roots_;         // root canvases in drawing order (reused)
  std::vector<Rect> controlBounds_;    // as of the last Draw (reused)
  int insideControl_ = 0;              // a control's own parts are part of its rectangle
  GameObject* hit_ = nullptr;          // the raycast in progress
  Ref<GameObject> pressed_;            // where the finger went down (its down handler)
  Ref<GameObject> pressedClick_;       // the click handler under the finger at the press
};

}  // namespace cacao
