#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/RenderFrame.h"

namespace cacao {

// What the last frame cost: one draw call per instanced run, text batch, particle batch and
// overlay batch.
struct RenderStats {
  std::uint64_t frames = 0;
  std::uint32_t drawCalls = 0;
  std::uint32_t instances = 0;
  std::uint32_t triangles = 0;
  std::uint32_t overlayItems = 0;
};

// A drawing backend. The engine hands it one finished description per frame; the backend
// owns whatever it uploads (meshes, textures) and never calls back into the world.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void DrawFrame(RenderFrame& frame) = 0;
  virtual RenderStats stats() const = 0;
  // An RGBA texture for overlay quads (atlases, glyph sheets); kNoTexture on failure.
  virtual TextureId CreateTexture(const Picture& image) = 0;
  // Draws the frame off the screen (with or without the overlay) and reads the pixels back.
  // False, with `error` saying why, when this backend has no pixels to give.
  virtual bool Capture(RenderFrame& frame, bool withOverlay, Picture& out, std::string& error) = 0;
};

}  // namespace cacao
