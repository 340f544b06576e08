#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UIDrawList.h"

namespace cacao {

class Renderer;

// Hands the interface to a renderer: uploads the sprite atlases (their PNGs) and the glyph
// atlas as textures, refreshes the glyph texture when new characters were rasterised, and
// turns the interface's draw list into the frame's overlay items (pixel rectangles with
// the origin at the top-left). The overlay has no turned quads: a rotated element is drawn
// upright in the box around it.
class UIOverlay {
 public:
  // Draws every root canvas into the frame's overlay (after what is already there).
  void Render(Renderer& renderer, RenderFrame& frame);
  // The conversion alone (no uploads), for a list drawn already.
  void Fill(const UIDrawList& list, RenderFrame& frame, float surfaceHeight) const;

  const UIDrawList& drawList() const { return list_; }

 private:
  void Upload(Renderer& renderer);
  TextureId TextureOf(const UIQuad& q) const;

  UIDrawList list_;
  TextureId glyphTexture_ = kNoTexture;
  std::vector<TextureId> atlasTextures_;    // by sprite atlas id - 1
  Picture glyphImage_;                      // RGBA copy of the glyph atlas (white, coverage in alpha)
  const GlyphAtlas* glyphAtlas_ = nullptr;  // the atlas it copies, through its own reader
  GlyphAtlas::Reader glyphReader_ = -1;
  std::uint32_t glyphGeneration_ = 0;
};

}  // namespace cacao
