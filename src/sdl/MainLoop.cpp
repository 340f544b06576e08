#include "sdl/MainLoop.h"

#include <SDL2/SDL.h>

#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace cacao {

#ifdef __EMSCRIPTEN__

namespace {
void BrowserFrame(void* frame) {
  if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}
}  // namespace

void MainLoop::Run(std::function<bool()> frame) {
  // The page owns the loop from here to its end, and with it the frame.
  auto* owned = new std::function<bool()>(std::move(frame));
  // 0 frames per second: the browser's animation frames pace the game, as vsync would.
  emscripten_set_main_loop_arg(BrowserFrame, owned, 0, 1);
}

void MainLoop::Pace(double, bool, int) {}

bool MainLoop::MayWait() { return false; }

#else

void MainLoop::Run(std::function<bool()> frame) {
  while (frame()) {
  }
}

void MainLoop::Pace(double frameSeconds, bool vsync, int targetFrameRate) {
  // Without vsync the loop keeps to the target frame rate instead of spinning.
  const int fps = targetFrameRate > 0 ? targetFrameRate : 60;
  if (vsync && SDL_GL_GetSwapInterval() != 0) return;
  const double wait = 1.0 / fps - frameSeconds;
  if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

bool MainLoop::MayWait() { return true; }

#endif

}  // namespace cacao
