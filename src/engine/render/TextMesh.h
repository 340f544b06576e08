#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Drawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// A label standing in the world (heap plates, the coin text over a sold load): drawn facing
// the screen at its object's position, `fontSize` pixels tall at scale 1 and growing with
// the object's scale (so a label can pop in from zero). One "<size=N>...</size>" run is
// drawn N / fontSize as tall after the rest (the coin label's multiplier).
class TextMesh : public Drawable {
  CACAO_COMPONENT(TextMesh)

 public:
  std::string text;
  float fontSize = 28.0f;
  glm::vec4 colour{1.0f};

  void Fields(JsonFields& f) override;
  void Draw(RenderFrame& frame, const Camera& camera) override;

 private:
  // World units per screen pixel at the label's camera (orthographic views).
  static float PixelsToWorld(const Camera& camera);
};

}  // namespace cacao
