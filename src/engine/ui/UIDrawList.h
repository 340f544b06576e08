#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace cacao {

// What a quad of the interface is filled with: a flat colour, a region of the glyph atlas
// (coverage in its single channel, tinted by the colour) or a region of a sprite atlas.
enum class UITexture : std::uint8_t { Solid, Glyphs, Sprite };

// One textured, tinted quad of the interface in screen pixels (origin at the lower-left,
// y up), corners counter-clockwise from the lower-left. Rotated and scaled elements give
// quads that are not axis-aligned.
struct UIQuad {
  glm::vec2 corners[4];
  glm::vec2 uvMin{0.0f};  // texture coordinates at corners[0]
  glm::vec2 uvMax{1.0f};  // texture coordinates at corners[2]
  glm::vec4 color{1.0f};
  UITexture texture = UITexture::Solid;
  std::uint16_t atlas = 0;  // sprite atlas id (SpriteAtlas::id) when texture is Sprite
};

// The interface of one frame, back to front. Kept by the caller and refilled every frame,
// so a warm frame reuses its storage.
struct UIDrawList {
  std::vector<UIQuad> quads;
  void Clear() { quads.clear(); }
};

}  // namespace cacao
