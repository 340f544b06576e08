#include "sdl/MainLoop.h"

#include <SDL2/SDL.h>

#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/CallbackGuard.h"
#endif

namespace cacao {

#ifdef __EMSCRIPTEN__

namespace {
// The page calls the frame and the visibility change from its own event loop, where nothing of
// ours may be thrown. A failure ends the game as it ends a desktop run (there main reports what
// a frame threw and stops): it is logged once, no frame follows, and the page's later calls do
// nothing.
CallbackGuard pageCalls;

void StopOnFailure() {
  pageCalls.LogOnce("the game stopped");
  emscripten_cancel_main_loop();
}

void BrowserFrame(void* frame) noexcept {
  if (pageCalls.failed()) return;
  bool more = false;
  if (!pageCalls.Run([&] { more = (*static_cast<std::function<bool()>*>(frame))(); })) {
    StopOnFailure();
  } else if (!more) {
    emscripten_cancel_main_loop();
  }
}

EM_BOOL PageVisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* changed) noexcept {
  if (!pageCalls.failed() &&
      !pageCalls.Run([&] { (*static_cast<std::function<void(bool)>*>(changed))(event->hidden != 0); })) {
    StopOnFailure();
  }
  return EM_FALSE;  // the page's own listeners hear it too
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

bool MainLoop::WatchPageVisibility(std::function<void(bool hidden)> changed) {
  // Lives as long as the page, as the loop's frame does.
  auto* owned = new std::function<void(bool)>(std::move(changed));
  return emscripten_set_visibilitychange_callback(owned, EM_FALSE, PageVisibilityChanged) == EMSCRIPTEN_RESULT_SUCCESS;
}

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

bool MainLoop::WatchPageVisibility(std::function<void(bool hidden)>) { return false; }

#endif

}  // namespace cacao
