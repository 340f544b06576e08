#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/ui/UIDrawList.h"

namespace cacao {

// Screen-space quads in pixels (origin top left), gathered on the CPU and drawn in runs
// that share a texture. Labels, particles and the interface all go through it.
struct QuadVertex {
  float x, y, u, v;
  float r, g, b, a;
};

// The glyph atlas of the interface's fonts: one channel, used as coverage.
inline constexpr TextureId kGlyphTexture = -2;

struct QuadRun {
  TextureId texture = kNoTexture;
  UIStencil stencil = UIStencil::Inside;
  std::uint8_t stencilRef = 0;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

class QuadBatch {
 public:
  void Clear();
  // How the quads added from now on meet the interface's stencil masks (ordinary quads
  // outside every mask: Inside, 0).
  void SetStencil(UIStencil stencil, std::uint8_t ref) {
    stencil_ = stencil;
    stencilRef_ = ref;
  }
  void Quad(glm::vec4 rect, glm::vec4 colour, TextureId texture, glm::vec4 uv);
  // Any four corners (counter-clockwise on screen), uvMin at the first, uvMax at the third.
  void Corners(const glm::vec2 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour, TextureId texture);
  // Text in the built-in stroke font; returns the pixel width drawn.
  float Text(std::string_view text, glm::vec2 topLeft, float height, glm::vec4 colour);
  float TextWidth(std::string_view text, float height);
  // Cuts the quads added since `firstVertex` to the clip rectangle (x, y, width, height).
  void ClipFrom(std::uint32_t firstVertex, glm::vec4 clip);

  const std::vector<QuadVertex>& vertices() const { return vertices_; }
  const std::vector<QuadRun>& runs() const { return runs_; }
  std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }

 private:
  void Append(const QuadVertex (&corners)[4], TextureId texture);

  UIStencil stencil_ = UIStencil::Inside;
  std::uint8_t stencilRef_ = 0;
  std::vector<QuadVertex> vertices_;
  std::vector<QuadRun> runs_;
  std::vector<char> textScratch_;
  std::vector<float> glyphScratch_;
};

}  // namespace cacao
