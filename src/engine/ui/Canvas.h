#pragma once
#include <glm/glm.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace cacao {

// The root of an interface tree. A root canvas (no canvas above it) covers the screen and
// is scaled from its reference resolution so the reference fits: a screen taller than the
// reference's shape matches its width, a wider one its height. A canvas inside another is
// a switch for its part of the tree: disabling it hides that part and stops its taps.
// Root canvases draw in `sortingOrder`, then in the order they were enabled.
class Canvas : public Component {
  CACAO_COMPONENT(Canvas)

 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  int sortingOrder = 0;

  void Fields(JsonFields& f) override;
  RectTransform* rectTransform() const { return gameObject().rectTransform<RectTransform>(); }
  bool isRootCanvas() const;

  // Screen pixels per canvas unit for a screen size.
  static float ScaleFactorFor(const glm::vec2& screen, const glm::vec2& reference);
  // The canvas's size in its own units for a screen size.
  glm::vec2 SizeFor(const glm::vec2& screen) const { return screen / ScaleFactorFor(screen, referenceResolution); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace cacao
