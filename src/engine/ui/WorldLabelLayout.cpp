#include "engine/ui/WorldLabelLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"

namespace cacao {

namespace {

// Whole pixels keep the glyphs, rasterised at their own size, sharp.
glm::vec2 Snap(glm::vec2 p) { return {std::round(p.x), std::round(p.y)}; }

// How far a span must move to lie inside [low, high]; a span longer than the room keeps its
// start at `low`.
float ShiftInside(float min, float max, float low, float high) {
  if (max - min > high - low || min < low) return low - min;
  if (max > high) return high - max;
  return 0.0f;
}

}  // namespace

void WorldLabelLayout::Build(const RenderFrame& frame, UIDrawList& out) {
  out.Clear();
  if (frame.texts().empty() || !FontLibrary::Current().Load()) return;
  const glm::vec2 surface(frame.camera.viewport.z, frame.camera.viewport.w);
  for (const WorldText& label : frame.texts()) {
    glm::vec2 at;
    if (frame.camera.ToViewport(label.position, at)) AddLabel(frame, label, at, surface, out);
  }
}

void WorldLabelLayout::AddLabel(const RenderFrame& frame, const WorldText& label, glm::vec2 at, glm::vec2 surface,
                                UIDrawList& out) {
  FontLibrary& fonts = FontLibrary::Current();
  TextStyle style;
  style.face = fonts.FindFace(Text::kInterfaceFont);
  style.fontSize = std::round(label.height * Text::sizeScale());
  if (style.fontSize < 1.0f) return;
  style.alignment = TextAnchor::MiddleLeft;  // the line starts at x = 0 and is centred on y = 0
  style.wrap = false;
  style.richText = false;
  layout_.Build(frame.Text(label.first, label.length), style, Rect{});
  const glm::vec2 half(layout_.preferredWidth() * 0.5f, layout_.preferredHeight() * 0.5f);
  const bool board = label.backing.a > 0.0f;
  const glm::vec2 padding = board ? glm::vec2(kBoardPaddingX, kBoardPaddingY) * style.fontSize : glm::vec2(0.0f);
  Box box{at - half - padding, at + half + padding};
  if (label.keepOnScreen) {
    // A plate whose heap is wholly out of view is not pulled in from afar.
    if (box.max.x < 0.0f || box.max.y < 0.0f || box.min.x > surface.x || box.min.y > surface.y) return;
    const glm::vec2 shift = ShiftOnScreen(box, surface);
    box.min += shift;
    box.max += shift;
  }
  box = {Snap(box.min), Snap(box.max)};
  if (board) AddQuad(box, glm::vec2(0.0f), glm::vec2(1.0f), label.backing, UITexture::Solid, out);
  const glm::vec2 pen(box.min.x + padding.x, (box.min.y + box.max.y) * 0.5f);
  for (const LaidGlyph& g : layout_.glyphs()) {
    // The atlas's rows go down, the screen's y up.
    AddQuad({pen + g.min, pen + g.max}, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, label.colour,
            UITexture::Glyphs, out);
  }
}

glm::vec2 WorldLabelLayout::ShiftOnScreen(const Box& box, glm::vec2 surface) {
  return {ShiftInside(box.min.x, box.max.x, kScreenMargin, surface.x - kScreenMargin),
          ShiftInside(box.min.y, box.max.y, kScreenMargin, surface.y - kScreenMargin)};
}

void WorldLabelLayout::AddQuad(const Box& box, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour, UITexture texture,
                               UIDrawList& out) {
  UIQuad& q = out.quads.emplace_back();
  q.corners[0] = box.min;
  q.corners[1] = {box.max.x, box.min.y};
  q.corners[2] = box.max;
  q.corners[3] = {box.min.x, box.max.y};
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  q.color = colour;
  q.texture = texture;
}

}  // namespace cacao
