#pragma once
#include "engine/render/Renderer.h"

namespace cacao {

// The backend of headless runs and tests: it draws nothing but counts what a real backend
// would draw, so frame building is exercised and measurable without a GPU.
class NullRenderer : public Renderer {
 public:
  void DrawFrame(RenderFrame& frame) override;
  RenderStats stats() const override { return stats_; }
  TextureId CreateTexture(const Picture& image) override;
  bool Capture(RenderFrame& frame, bool withOverlay, Picture& out, std::string& error) override;

 private:
  RenderStats stats_;
  TextureId nextTexture_ = 0;
};

}  // namespace cacao
