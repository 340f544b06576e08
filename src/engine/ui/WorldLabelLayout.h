#pragma once
#include <glm/vec2.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDrawList.h"

namespace cacao {

// Lays the frame's world labels (heap plates, the coins a sale earns) out in the
// interface's font, grown by the player's text size, as quads in the pixels of the camera's
// viewport (origin at the lower left, y up, as the interface's quads are). Each label is
// centred on the projection of its point; a label with a backing stands on a board of that
// colour, and one kept on screen is moved whole inside the screen's edges, so the plate of a
// heap at the edge of the view still reads. The layout's arrays are kept between frames.
class WorldLabelLayout {
 public:
  // The board reaches this far beyond the text, in parts of the label's height.
  static constexpr float kBoardPaddingX = 0.35f;
  static constexpr float kBoardPaddingY = 0.1f;
  // The pixels a label kept on screen stays away from the screen's edges.
  static constexpr float kScreenMargin = 8.0f;

  void Build(const RenderFrame& frame, UIDrawList& out);

 private:
  struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
  };

  void AddLabel(const RenderFrame& frame, const WorldText& label, glm::vec2 at, glm::vec2 surface, UIDrawList& out);
  static glm::vec2 ShiftOnScreen(const Box& box, glm::vec2 surface);
  static void AddQuad(const Box& box, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour, UITexture texture,
                      UIDrawList& out);

  TextLayout layout_;
};

}  // namespace cacao
