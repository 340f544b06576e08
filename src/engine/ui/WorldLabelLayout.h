#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDrawList.h"

namespace cacao {

// Lays the frame's world labels (heap plates, the coins a sale earns) out in the
// interface's font, grown by the player's text size, as quads in the pixels of the camera's
// viewport (origin at the lower left, y up, as the interface's quads are). Each label is
// centred on the projection of its point; a label with a backing stands on a board of that
// colour, and one kept on screen is moved whole inside the screen's edges, so the plate of a
// heap at the edge of the view still reads.
//
// Labels keep clear of each other and of the interface's controls: the label in front (the
// nearer to the camera) keeps its place, and one behind that would meet it, or meet a
// control, moves the shortest way to a free spot nearby; when there is none close enough it
// is not drawn this frame. The layout's arrays are kept between frames: a warm frame
// allocates nothing.
class WorldLabelLayout {
 public:
  // The board reaches this far beyond the text, in parts of the label's height.
  static constexpr float kBoardPaddingX = 0.35f;
  static constexpr float kBoardPaddingY = 0.1f;
  // The pixels a label kept on screen stays away from the screen's edges.
  static constexpr float kScreenMargin = 8.0f;
  // The pixels left free between two labels, or a label and a control.
  static constexpr float kGap = 4.0f;
  // How far a label may move from its point, in its own heights (up and down) and widths
  // (sideways), before it rather goes unseen: further, a player no longer sees whose it is.
  static constexpr float kMaxShiftHeights = 3.0f;
  static constexpr float kMaxShiftWidths = 1.5f;

  // Keeps clear of the controls the interface drew last (UISystem::controlBounds).
  void Build(const RenderFrame& frame, UIDrawList& out);
  // Keeps clear of these rectangles (viewport pixels, origin at the lower left).
  void Build(const RenderFrame& frame, std::span<const Rect> obstacles, UIDrawList& out);

 private:
  struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
  };
  // A label measured and placed: its board (or text) box, and its glyphs in `glyphs_`
  // relative to the box's lower-left corner.
  struct Placed {
    Box box;
    glm::vec2 padding{0.0f};
    float depth = 0.0f;
    std::uint32_t label = 0;
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    bool keepOnScreen = false;
    bool shown = false;
  };

  bool Measure(const RenderFrame& frame, std::uint32_t index, glm::vec2 surface);
  // Moves the label to the nearest spot where it meets no obstacle and no label placed
  // before it; false when there is none within reach.
  bool FindRoom(Placed& label, std::span<const Rect> obstacles, glm::vec2 surface) const;
  // The first obstacle or placed label that `box` meets, or false.
  bool Blocker(const Box& box, std::span<const Rect> obstacles, Box& blocker) const;
  void Emit(const RenderFrame& frame, const Placed& label, UIDrawList& out) const;
  static glm::vec2 ShiftOnScreen(const Box& box, glm::vec2 surface);
  static void AddQuad(const Box& box, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour, UITexture texture,
                      UIDrawList& out);

  TextLayout layout_;
  std::vector<Placed> labels_;
  std::vector<std::uint32_t> order_;  // front to back
  std::vector<Box> taken_;            // the boxes of the labels placed so far this frame
  std::vector<LaidGlyph> glyphs_;
};

}  // namespace cacao
