#pragma once
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/UIFields.h"

namespace cacao {

class GameObject;

// How the pop-up pages' frames come and go: scaled in from nothing with a small overshoot
// in 0.2 s (the returned tween, for a page that acts once it is in), scaled out the same
// way, the page removed when it has gone. With the player's reduced motion the frame stays
// its size and fades in and out in the same time instead.
struct PlaneTween {
  static constexpr float kSeconds = 0.2f;

  static Tween In(const RectRef& plane);
  // The frame leaves over `seconds`, then `gone` runs (at once without a frame).
  static void Out(const RectRef& plane, float seconds, std::function<void()> gone);
  static void OutAndDestroy(const RectRef& plane, GameObject& page);
};

}  // namespace cacao
