#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace cacao {

// What a quad of the interface is filled with: a flat colour, a region of the glyph atlas
// (coverage in its single channel, tinted by the colour) or a region of a sprite atlas.
enum class UITexture : std::uint8_t { Solid, Glyphs, Sprite };

// How a quad meets the stencil masks of the interface. A mask (`UIMask`) first adds its
// rectangle to the stencil (Push), its subtree draws Inside it, and the mask takes its
// rectangle away again (Pop) when the subtree is done. An Outside quad draws only where the
// enclosing mask did not draw: the darkening around a hole. `stencilRef` is the number of
// masks around the quad (0: none, every quad draws everywhere).
enum class UIStencil : std::uint8_t { Inside, Push, Pop, Outside };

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
  UIStencil stencil = UIStencil::Inside;
  std::uint8_t stencilRef = 0;
};

// The interface of one frame, back to front. Kept by the caller and refilled every frame,
// so a warm frame reuses its storage.
struct UIDrawList {
  std::vector<UIQuad> quads;
  void Clear() { quads.clear(); }
};

}  // namespace cacao
