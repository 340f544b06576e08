/*
 * Turns the interface into overlay items in three steps: UISystem fills list_, Upload brings the
 * textures up to date, and Fill converts each quad. The order matters: glyphs added to the atlas
 * while drawing must reach the texture, and TextureOf can only name textures already made.
 * glyphImage_ stays between frames, so a small change rewrites only its own region of the copy.
 */
#include "engine/ui/UIOverlay.h"

#include <stb/stb_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UISystem.h"

namespace cacao {
namespace {

Picture LoadPng(const std::string& resourcePath) {
  const std::string file = (Resources::root() / resourcePath).string();
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, and the copy of w * h * 4 bytes below
  // relies on it.
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  Picture image;
  if (!data) {
    Log::Error("interface picture ", resourcePath, " cannot be read");
    return image;
  }
  image = Picture(w, h);
  std::copy(data, data + static_cast<std::size_t>(w) * h * 4, image.pixels.begin());
  stbi_image_free(data);
  return image;
}

// Copies the changed rows of the one-channel glyph atlas into the RGBA image.
void CopyGlyphs(const GlyphAtlas& atlas, const GlyphAtlas::Region& dirty, Picture& image) {
  for (int y = dirty.y; y < dirty.y + dirty.h; ++y) {
    const std::uint8_t* src = atlas.pixels().data() + static_cast<std::size_t>(y) * atlas.width();
    // Both strides use the atlas's width, so the image must already have the atlas's size; Upload
    // remakes it first when the sizes differ.
    std::uint8_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * atlas.width() * 4;
    for (int x = dirty.x; x < dirty.x + dirty.w; ++x) {
      dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
      dst[x * 4 + 3] = src[x];
    }
  }
}

}  // namespace

void UIOverlay::Upload(Renderer& renderer) {
  // Atlas ids run from 1 and the first absent one ends the loop. With two textures held it starts
  // at id 3, so only new atlases are loaded. An unreadable PNG still takes its slot, which keeps
  // later ids in step.
  for (std::uint16_t id = static_cast<std::uint16_t>(atlasTextures_.size() + 1); SpriteAtlas::ById(id); ++id) {
    atlasTextures_.push_back(renderer.CreateTexture(LoadPng(SpriteAtlas::ById(id)->image())));
  }
  GlyphAtlas& atlas = FontLibrary::Current().atlas();
  if (glyphAtlas_ != &atlas) {
    glyphAtlas_ = &atlas;
    glyphReader_ = atlas.AddReader();
  }
  const GlyphAtlas::Region dirty = atlas.TakeDirty(glyphReader_);
  // A new texture needs every glyph rasterised so far, not just those added since it last
  // looked (texts measured before the first draw, an atlas started over).
  const bool fresh = glyphTexture_ == kNoTexture || glyphImage_.width != atlas.width() ||
                     glyphImage_.height != atlas.height() || glyphGeneration_ != atlas.generation();
  // Stored only after the comparison above, which would otherwise never notice a new generation.
  glyphGeneration_ = atlas.generation();
  if (!fresh && dirty.w == 0) return;
  if (fresh) glyphImage_ = Picture(atlas.width(), atlas.height());
  CopyGlyphs(atlas, fresh ? GlyphAtlas::Region{0, 0, atlas.width(), atlas.height()} : dirty, glyphImage_);
  if (glyphTexture_ == kNoTexture || !renderer.UpdateTexture(glyphTexture_, glyphImage_)) {
    glyphTexture_ = renderer.CreateTexture(glyphImage_);
  }
}

void UIOverlay::Render(Renderer& renderer, RenderFrame& frame) {
  UISystem::Current().Draw(list_);
  Upload(renderer);
  Fill(list_, frame, UISystem::Current().screenSize().y);
}

TextureId UIOverlay::TextureOf(const UIQuad& q) const {
  switch (q.texture) {
    case UITexture::Solid:
      return kNoTexture;
    case UITexture::Glyphs:
      return glyphTexture_;
    case UITexture::Sprite:
      return (q.atlas >= 1 && q.atlas <= atlasTextures_.size()) ? atlasTextures_[q.atlas - 1] : kNoTexture;
  }
  return kNoTexture;
}

void UIOverlay::Fill(const UIDrawList& list, RenderFrame& frame, float surfaceHeight) const {
  for (const UIQuad& q : list.quads) {
    // Any corner of a turned quad can be the extreme, so all four are looked at. On a surface 1000
    // high, a box from y 100 to 150 starts at 850 and is 50 high.
    glm::vec2 lo = q.corners[0], hi = q.corners[0];
    for (const glm::vec2& c : q.corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    // The overlay counts y down from the top; uv is given at the top-left and bottom-right.
    const glm::vec4 rect(lo.x, surfaceHeight - hi.y, hi.x - lo.x, hi.y - lo.y);
    // The quad's uvMin belongs to its lower edge, so the v values swap: the top-left takes
    // uvMax.y.
    const glm::vec4 uv(q.uvMin.x, q.uvMax.y, q.uvMax.x, q.uvMin.y);
    frame.AddOverlayQuad(rect, q.color, TextureOf(q), uv);
    frame.overlay().back().stencil = q.stencil;
    frame.overlay().back().stencilRef = q.stencilRef;
  }
}

}  // namespace cacao
