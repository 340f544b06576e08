#include "engine/ui/WorldLabelLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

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

// A move that lands a box exactly `kGap` from its blocker must count as clear, whatever the
// rounding of the sums.
constexpr float kSlack = 0.25f;

bool Meet(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
  const float gap = WorldLabelLayout::kGap - kSlack;
  return aMin.x < bMax.x + gap && bMin.x < aMax.x + gap && aMin.y < bMax.y + gap && bMin.y < aMax.y + gap;
}

}  // namespace

void WorldLabelLayout::Build(const RenderFrame& frame, UIDrawList& out) {
  const UISystem& ui = UISystem::Current();
  const glm::vec2 surface(frame.camera.viewport.z, frame.camera.viewport.w);
  // Controls drawn for another surface (a picture taken at its own size without the
  // interface) say nothing about this one.
  const bool sameSurface = ui.controlBoundsScreen() == surface;
  Build(frame, sameSurface ? std::span<const Rect>(ui.controlBounds()) : std::span<const Rect>(), out);
}

void WorldLabelLayout::Build(const RenderFrame& frame, std::span<const Rect> obstacles, UIDrawList& out) {
  out.Clear();
  labels_.clear();
  order_.clear();
  taken_.clear();
  glyphs_.clear();
  if (frame.texts().empty() || !FontLibrary::Current().Load()) return;
  const glm::vec2 surface(frame.camera.viewport.z, frame.camera.viewport.w);
  for (std::uint32_t i = 0; i < frame.texts().size(); ++i) {
    if (Measure(frame, i, surface)) order_.push_back(static_cast<std::uint32_t>(labels_.size() - 1));
  }
  // Front to back: the label nearer the camera is placed first and keeps its spot.
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
    if (labels_[a].depth != labels_[b].depth) return labels_[a].depth < labels_[b].depth;
    return a < b;
  });
  for (std::uint32_t index : order_) {
    Placed& label = labels_[index];
    label.shown = FindRoom(label, obstacles, surface);
    if (!label.shown) continue;
    label.box = {Snap(label.box.min), Snap(label.box.max)};
    taken_.push_back(label.box);
  }
  // Drawn in the frame's order, each board under its own figures.
  for (const Placed& label : labels_) {
    if (label.shown) Emit(frame, label, out);
  }
}

bool WorldLabelLayout::Measure(const RenderFrame& frame, std::uint32_t index, glm::vec2 surface) {
  const WorldText& label = frame.texts()[index];
  glm::vec2 at;
  float depth = 0.0f;
  if (!frame.camera.ToViewport(label.position, at, depth)) return false;
  FontLibrary& fonts = FontLibrary::Current();
  TextStyle style;
  style.face = fonts.FindFace(Text::kInterfaceFont);
  style.fontSize = std::round(label.height * Text::sizeScale());
  if (style.fontSize < 1.0f) return false;
  style.alignment = TextAnchor::MiddleLeft;  // the line starts at x = 0 and is centred on y = 0
  style.wrap = false;
  style.richText = label.richText;
  style.sizeTagUnit = label.tagScale * Text::sizeScale();
  layout_.Build(frame.Text(label.first, label.length), style, Rect{});
  const glm::vec2 half(layout_.preferredWidth() * 0.5f, layout_.preferredHeight() * 0.5f);
  const bool board = label.backing.a > 0.0f;
  Placed placed;
  placed.padding = board ? glm::vec2(kBoardPaddingX, kBoardPaddingY) * style.fontSize : glm::vec2(0.0f);
  placed.box = {at - half - placed.padding, at + half + placed.padding};
  placed.depth = depth;
  placed.label = index;
  placed.keepOnScreen = label.keepOnScreen;
  Box& box = placed.box;
  const bool outOfView = box.max.x < 0.0f || box.max.y < 0.0f || box.min.x > surface.x || box.min.y > surface.y;
  // A plate whose heap is wholly out of view is not pulled in from afar; a label out of
  // view takes no room from those in it.
  if (outOfView) return false;
  if (label.keepOnScreen) {
    const glm::vec2 shift = ShiftOnScreen(box, surface);
    box.min += shift;
    box.max += shift;
  }
  box = {Snap(box.min), Snap(box.max)};
  placed.firstGlyph = static_cast<std::uint32_t>(glyphs_.size());
  placed.glyphCount = static_cast<std::uint32_t>(layout_.glyphs().size());
  glyphs_.insert(glyphs_.end(), layout_.glyphs().begin(), layout_.glyphs().end());
  labels_.push_back(placed);
  return true;
}

bool WorldLabelLayout::Blocker(const Box& box, std::span<const Rect> obstacles, Box& blocker) const {
  for (const Box& other : taken_) {
    if (Meet(box.min, box.max, other.min, other.max)) {
      blocker = other;
      return true;
    }
  }
  for (const Rect& control : obstacles) {
    if (Meet(box.min, box.max, control.min, control.max())) {
      blocker = {control.min, control.max()};
      return true;
    }
  }
  return false;
}

// A small search over moves: from the label's own spot, each blocked spot offers the four
// ways past what blocks it (above, below, left, right, a gap away); the nearest free spot
// within reach wins. A few dozen tries settle the busiest view the works has.
bool WorldLabelLayout::FindRoom(Placed& label, std::span<const Rect> obstacles, glm::vec2 surface) const {
  constexpr int kMaxTries = 32;
  glm::vec2 tries[kMaxTries];
  int count = 0;
  tries[count++] = glm::vec2(0.0f);
  const glm::vec2 size = label.box.max - label.box.min;
  const glm::vec2 reach(kMaxShiftWidths * size.x, kMaxShiftHeights * size.y);
  // No move takes a label further off screen than its point put it: a label pushed out of
  // sight is no better than one not drawn.
  const glm::vec2 low = glm::min(glm::vec2(kScreenMargin), label.box.min);
  const glm::vec2 high = glm::max(surface - glm::vec2(kScreenMargin), label.box.max);
  bool found = false;
  glm::vec2 best(0.0f);
  float bestDistance = 0.0f;
  for (int i = 0; i < count; ++i) {
    const glm::vec2 move = tries[i];
    const Box box{label.box.min + move, label.box.max + move};
    Box blocker;
    if (!Blocker(box, obstacles, blocker)) {
      const float distance = move.x * move.x + move.y * move.y;
      if (!found || distance < bestDistance) {
        found = true;
        best = move;
        bestDistance = distance;
      }
      continue;
    }
    const glm::vec2 ways[4] = {{0.0f, blocker.max.y + kGap - box.min.y},
                               {0.0f, blocker.min.y - kGap - box.max.y},
                               {blocker.min.x - kGap - box.max.x, 0.0f},
                               {blocker.max.x + kGap - box.min.x, 0.0f}};
    for (const glm::vec2& way : ways) {
      const glm::vec2 next = move + way;
      if (std::abs(next.x) > reach.x || std::abs(next.y) > reach.y) continue;
      if (found && next.x * next.x + next.y * next.y >= bestDistance) continue;
      const glm::vec2 nextMin = label.box.min + next, nextMax = label.box.max + next;
      if (glm::any(glm::lessThan(nextMin, low)) || glm::any(glm::greaterThan(nextMax, high))) continue;
      const bool seen = std::any_of(tries, tries + count, [&](glm::vec2 t) {
        return std::abs(t.x - next.x) < 0.5f && std::abs(t.y - next.y) < 0.5f;
      });
      if (!seen && count < kMaxTries) tries[count++] = next;
    }
  }
  if (!found) return false;
  label.box.min += best;
  label.box.max += best;
  return true;
}

void WorldLabelLayout::Emit(const RenderFrame& frame, const Placed& placed, UIDrawList& out) const {
  const WorldText& label = frame.texts()[placed.label];
  const Box& box = placed.box;
  if (label.backing.a > 0.0f) AddQuad(box, glm::vec2(0.0f), glm::vec2(1.0f), label.backing, UITexture::Solid, out);
  const glm::vec2 pen(box.min.x + placed.padding.x, (box.min.y + box.max.y) * 0.5f);
  for (std::uint32_t i = placed.firstGlyph; i < placed.firstGlyph + placed.glyphCount; ++i) {
    const LaidGlyph& g = glyphs_[i];
    // The atlas's rows go down, the screen's y up.
    AddQuad({pen + g.min, pen + g.max}, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, label.colour, UITexture::Glyphs,
            out);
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
