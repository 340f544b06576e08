/*
 * Turns rectangles, free four-corner shapes and text into triangles in one vertex list, alongside
 * a list of runs that says which texture and stencil state each stretch of vertices needs.
 * Everything drawn goes through Append, which picks up the stencil state set beforehand, so
 * SetStencil must come before the quads it governs. ClipFrom edits vertices already stored, so a
 * caller notes vertexCount() first, adds quads, then clips from that mark.
 */
#include "sdl/QuadBatch.h"

#include <algorithm>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace cacao {

namespace {

// The stroke font's capitals are about seven units tall; this maps a requested pixel height.
constexpr float kGlyphUnits = 8.0f;

}  // namespace

void QuadBatch::Clear() {
  vertices_.clear();
  runs_.clear();
  // The stencil state outlives the lists, so without this the next batch's first quads would
  // inherit the last mask.
  SetStencil(UIStencil::Inside, 0);
}

void QuadBatch::Append(const QuadVertex (&c)[4], TextureId texture) {
  // Only the latest run can grow, which keeps the order of drawing: textures A, B, A give three
  // runs, not two.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().stencil != stencil_ ||
      runs_.back().stencilRef != stencilRef_) {
    runs_.push_back({texture, stencil_, stencilRef_, static_cast<std::uint32_t>(vertices_.size()), 0});
  }
  // Corner 0 lands at offsets 0 and 3, corner 2 at offsets 2 and 4. ClipFrom relies on this layout
  // and on six vertices per quad.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(c[i]);
  runs_.back().vertexCount += 6;
}

void QuadBatch::Quad(glm::vec4 rect, glm::vec4 colour, TextureId texture, glm::vec4 uv) {
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
  const QuadVertex corners[4] = {{x0, y0, uv.x, uv.y, colour.r, colour.g, colour.b, colour.a},
                                 {x1, y0, uv.z, uv.y, colour.r, colour.g, colour.b, colour.a},
                                 {x1, y1, uv.z, uv.w, colour.r, colour.g, colour.b, colour.a},
                                 {x0, y1, uv.x, uv.w, colour.r, colour.g, colour.b, colour.a}};
  Append(corners, texture);
}

void QuadBatch::Corners(const glm::vec2 (&p)[4], glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 c, TextureId texture) {
  const QuadVertex corners[4] = {{p[0].x, p[0].y, uvMin.x, uvMin.y, c.r, c.g, c.b, c.a},
                                 {p[1].x, p[1].y, uvMax.x, uvMin.y, c.r, c.g, c.b, c.a},
                                 {p[2].x, p[2].y, uvMax.x, uvMax.y, c.r, c.g, c.b, c.a},
                                 {p[3].x, p[3].y, uvMin.x, uvMax.y, c.r, c.g, c.b, c.a}};
  Append(corners, texture);
}

float QuadBatch::TextWidth(std::string_view text, float height) {
  textScratch_.assign(text.begin(), text.end());  // reused storage: measuring allocates nothing once warm
  // A string_view need not end in a zero, but the font functions read up to one.
  textScratch_.push_back('\0');
  return static_cast<float>(stb_easy_font_width(textScratch_.data())) * height / kGlyphUnits;
}

float QuadBatch::Text(std::string_view text, glm::vec2 topLeft, float height, glm::vec4 colour) {
  textScratch_.assign(text.begin(), text.end());
  textScratch_.push_back('\0');
  const std::size_t floatsNeeded = (text.size() + 1) * 300;
  if (glyphScratch_.size() < floatsNeeded) glyphScratch_.resize(floatsNeeded);
  unsigned char white[4] = {255, 255, 255, 255};
  const int quads = stb_easy_font_print(0, 0, textScratch_.data(), white, glyphScratch_.data(),
                                        static_cast<int>(glyphScratch_.size() * sizeof(float)));
  const float scale = height / kGlyphUnits;
  for (int q = 0; q < quads; ++q) {
    QuadVertex corners[4];
    for (int k = 0; k < 4; ++k) {
      const float* v = glyphScratch_.data() + (q * 4 + k) * 4;  // x, y, z, packed colour
      // The font's packed colour is skipped in favour of the caller's. At height 16 the scale is
      // 2, so a font point at x 5 lands 10 pixels right of topLeft.
      corners[k] = {topLeft.x + v[0] * scale, topLeft.y + v[1] * scale, 0, 0, colour.r, colour.g, colour.b, colour.a};
    }
    Append(corners, kNoTexture);
  }
  return static_cast<float>(stb_easy_font_width(textScratch_.data())) * scale;
}

void QuadBatch::ClipFrom(std::uint32_t firstVertex, glm::vec4 clip) {
  // Quads are axis-aligned, so clipping each triangle's box keeps the picture exact.
  const float cx0 = clip.x, cy0 = clip.y, cx1 = clip.x + clip.z, cy1 = clip.y + clip.w;
  // firstVertex must fall on a quad boundary, or the corners read below would belong to two
  // different quads.
  for (std::size_t i = firstVertex; i + 5 < vertices_.size(); i += 6) {
    QuadVertex* q = &vertices_[i];
    const float x0 = q[0].x, y0 = q[0].y, x1 = q[2].x, y1 = q[2].y;
    const float nx0 = std::clamp(x0, cx0, cx1), nx1 = std::clamp(x1, cx0, cx1);
    const float ny0 = std::clamp(y0, cy0, cy1), ny1 = std::clamp(y1, cy0, cy1);
    // The texture is cut in proportion: x from 10 to 30 with u from 0 to 1, clipped at 15, starts
    // at u 0.25. A zero-width quad keeps its first u, avoiding a division by zero.
    auto lerpU = [&](float x) { return x1 == x0 ? q[0].u : q[0].u + (q[2].u - q[0].u) * (x - x0) / (x1 - x0); };
    auto lerpV = [&](float y) { return y1 == y0 ? q[0].v : q[0].v + (q[2].v - q[0].v) * (y - y0) / (y1 - y0); };
    const float u0 = lerpU(nx0), u1 = lerpU(nx1), v0 = lerpV(ny0), v1 = lerpV(ny1);
    for (int k = 0; k < 6; ++k) {
      // Exact comparison works because a quad's vertices are copies of its corners. A quad wholly
      // outside collapses to no area but keeps its six vertices, so the run counts stay valid.
      const bool right = q[k].x == x1 && x1 != x0;
      const bool bottom = q[k].y == y1 && y1 != y0;
      q[k].x = right ? nx1 : nx0;
      q[k].u = right ? u1 : u0;
      q[k].y = bottom ? ny1 : ny0;
      q[k].v = bottom ? v1 : v0;
    }
  }
}

}  // namespace cacao
