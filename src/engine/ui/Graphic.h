#pragma once
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace cacao {

// Base of the visible interface elements (images, texts): a colour, whether taps stop on
// it, and how it fills the frame's draw list. A control's pressed or disabled look is a
// tint laid over the colour, so the authored colour is never lost.
class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  void Fields(JsonFields& f) override;
  RectTransform* rectTransform() const { return gameObject().rectTransform<RectTransform>(); }

  // Adds this element's quads (laid out already) to the draw list.
  virtual void Fill(UIDrawContext& context) = 0;
  // Taps that hit the rectangle ask this; false lets the tap through to what lies below.
  virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint) const;

  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& tint) { tint_ = tint; }
  glm::vec4 DrawColor(const UIDrawContext& context) const {
    glm::vec4 c = color * tint_;
    c.a *= context.alpha;
    return c;
  }

 private:
  glm::vec4 tint_{1.0f};
};

}  // namespace cacao
