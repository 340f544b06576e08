#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Picture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UIOverlay.h"
#include "sdl/GlRenderer.h"
#include "sdl/SdlWindow.h"

namespace cacao::test {

// The running game drawn once off screen at 540 x 960, interface over the world; kept as
// `keepAs` in $CACAO_PICTURE_DIR when that is set, for a look by eye.
inline Picture RenderOffscreen(const char* keepAs) {
  SdlWindow window;
  WindowOptions options;
  options.offscreen = true;
  std::string error;
  Picture picture;
  if (!window.Create(options, error)) {
    ADD_FAILURE() << error;
    return picture;
  }
  GlRenderer renderer;
  EXPECT_TRUE(renderer.Init(error)) << error;
  RenderFrame frame;
  WorldRenderer::Current().Build(frame, 540, 960);
  UIOverlay overlay;
  overlay.Render(renderer, frame);
  EXPECT_TRUE(renderer.Capture(frame, true, picture, error)) << error;
  if (const char* keep = std::getenv("CACAO_PICTURE_DIR"))
    WritePng(picture, std::filesystem::path(keep) / keepAs, error);
  return picture;
}

}  // namespace cacao::test
