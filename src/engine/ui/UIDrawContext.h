#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/ui/UIDrawList.h"

namespace cacao {

// What an element needs to put itself into the frame's draw list: the list, the canvas's
// size and pixels per canvas unit, and the opacity of the canvas groups above it.
struct UIDrawContext {
  UIDrawList* list = nullptr;
  glm::vec2 canvasSize{1080.0f, 1920.0f};
  float pixelsPerUnit = 1.0f;
  float alpha = 1.0f;
  // The stencil masks around the element being drawn, and how its quads meet them.
  UIStencil stencil = UIStencil::Inside;
  std::uint8_t stencilDepth = 0;

  glm::vec2 ToScreen(const glm::mat4& canvasMatrix, const glm::vec2& local) const {
    const glm::vec4 c = canvasMatrix * glm::vec4(local, 0.0f, 1.0f);
    return (glm::vec2(c.x, c.y) + canvasSize * 0.5f) * pixelsPerUnit;
  }

  // A rectangle of the element's own coordinates, transformed to the screen.
  void AddQuad(const glm::mat4& m, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
               const glm::vec2& uvMax, const glm::vec4& color, UITexture texture, std::uint16_t atlas = 0) const {
    UIQuad q;
    q.corners[0] = ToScreen(m, min);
    q.corners[1] = ToScreen(m, {max.x, min.y});
    q.corners[2] = ToScreen(m, max);
    q.corners[3] = ToScreen(m, {min.x, max.y});
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.color = color;
    q.texture = texture;
    q.atlas = atlas;
    q.stencil = stencil;
    q.stencilRef = stencilDepth;
    list->quads.push_back(q);
  }
};

}  // namespace cacao
