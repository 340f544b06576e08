#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/UIFields.h"

namespace cacao {

class GameObject;

// How the reward pages' frames come and go: scaled in from nothing with a small overshoot
// in 0.2 s (the returned tween, for a page that acts once it is in), scaled out the same
// way, the page removed when it has gone.
struct PlaneTween {
  static Tween In(const RectRef& plane);
  static void OutAndDestroy(const RectRef& plane, GameObject& page);
};

}  // namespace cacao
