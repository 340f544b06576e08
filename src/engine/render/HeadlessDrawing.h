#pragma once
#include "engine/render/Renderer.h"

namespace cacao {

class Engine;

// Draws every frame of a run without a window into the counting NullRenderer, so a
// headless run builds the same frames a window would (and can report what they cost).
class HeadlessDrawing {
 public:
  static void Attach(Engine& engine);
  // What the last headless frame would have cost to draw.
  static RenderStats stats();
};

}  // namespace cacao
