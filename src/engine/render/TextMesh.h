#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// A label standing in the world (heap plates, the coin text over a truck at the toll).
// Rich text may carry "<size=N>...</size>": the tagged run is drawn N / fontSize as tall as
// the rest, on the same line and board. The on-screen height is `fontSize` × the object's scale ×
// `pixelsPerUnit`, so a label that is scaled up grows on screen. A plate sets a `backing`
// (a board behind the text) and `keepOnScreen`, so it reads whole even at the screen's edge.
class TextMesh : public Drawable {
  CACAO_COMPONENT(TextMesh)
 public:
  int fontSize = 40;
  float pixelsPerUnit = 24.0f;
  bool richText = true;
  glm::vec4 colour{1.0f, 0.85f, 0.2f, 1.0f};
  glm::vec4 backing{0.0f};  // transparent: no board
  bool keepOnScreen = false;

  void Fields(JsonFields& f) override;
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // The text without its tags, as the player reads it.
  const std::string& plainText() const { return plain_; }

  void Draw(RenderFrame& frame, const Camera& camera) override;

 private:
  void Parse();
  std::string text_;
  std::string plain_;
};

}  // namespace cacao
