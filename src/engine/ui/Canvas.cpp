/*
 * Keeps a canvas registered with the UI system while it is enabled, and works out its place in the
 * tree and its scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"
#include "engine/ui/UISystem.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(Canvas)

void Canvas::Fields(JsonFields& f) { f("referenceResolution", referenceResolution)("sortingOrder", sortingOrder); }

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas does not find itself.
  for (Transform* p = transform().parent(); p; p = p->parent()) {
    if (p->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

// A 1080x2400 screen on a 1080x1920 reference gives min(1, 1.25) = 1.
float Canvas::ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference) {
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // The smaller ratio keeps the whole reference on screen; the other axis gets more room.
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

void Canvas::OnEnable() { UISystem::Current().Register(*this); }

void Canvas::OnDisable() { UISystem::Current().Unregister(*this); }

}  // namespace cacao
