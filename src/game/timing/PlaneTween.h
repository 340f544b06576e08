#pragma once
#include "engine/ui/UIFields.h"

namespace cacao {

class GameObject;

// How the reward pages' frames come and go: scaled in from nothing with a small overshoot
// in 0.2 s, scaled out the same way, the page removed when it has gone.
struct PlaneTween {
  static void In(const RectRef& plane);
  static void OutAndDestroy(const RectRef& plane, GameObject& page);
};

}  // namespace cacao
