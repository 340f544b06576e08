/*
 * Owns the SDL window, its GL context and a hold on SDL's video subsystem, taken in the order
 * video, window, context and let go in reverse. Create drives it all: it drops what an earlier
 * call made, has InitVideo settle the driver, lets TryCreate build window and context, then checks
 * the GL version and sets the swap interval. The members stay null or false until their step
 * succeeds, so Destroy can run after a failure at any step and more than once.
 */
#include "sdl/SdlWindow.h"

#include <cstdlib>
#include <cstring>

#include "sdl/DriverAllocations.h"
#include "sdl/GlApi.h"

namespace cacao {

SdlWindow::~SdlWindow() { Destroy(); }

// The context goes before the window it was made for, and video goes last because both depend on
// it.
void SdlWindow::Destroy() {
  DriverAllocations driver;
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  // SDL counts its subsystem starts, so the flag pairs one quit with this object's own start and
  // leaves video running for another user of it.
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoInitialised_ = false;
}

bool SdlWindow::InitVideo(bool offscreen, std::string& error) {
  // A running video subsystem keeps its driver, so a hint would come too late here; a request for
  // the other kind of driver is refused.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* current = SDL_GetCurrentVideoDriver();
    const bool isOffscreen = current && std::strcmp(current, "offscreen") == 0;
    if (isOffscreen != offscreen) {
      error = std::string("video is already running on the \"") + (current ? current : "?") + "\" driver";
      return false;
    }
  } else if (offscreen) {
    // Over whatever the environment asks for: an off-screen picture needs no display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a window uses the platform's own driver again
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string(offscreen ? "no off-screen video driver: " : "no video driver: ") + SDL_GetError();
    return false;
  }
  // Set before the display check below, so that video is still given back by a later Destroy when
  // that check fails.
  videoInitialised_ = true;
  // Without a display SDL falls back to a driver that shows nothing; a window there would be a
  // game played unseen. Only when the player asked for that driver by name is it taken.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool blind = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (!offscreen && blind && !(asked && std::strcmp(asked, driver) == 0)) {
    error = std::string("no usable display (SDL fell back to its \"") + driver + "\" driver, which shows nothing)";
    return false;
  }
  return true;
}

bool SdlWindow::TryCreate(const WindowOptions& options, int samples, std::string& error) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // first, and again for each attempt.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlApi::kMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlApi::kMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      GlApi::kEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the tutorial darkens around a hole with it
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("cannot create an ") + GlApi::kName + " context: " + SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  samples_ = samples;
  return true;
}

bool SdlWindow::Create(const WindowOptions& options, std::string& error) {
  Destroy();
  offscreen_ = options.offscreen;
  if (options.width <= 0 || options.height <= 0) {
    error = "the window needs a size above zero";
    return false;
  }
  DriverAllocations driver;
  if (!InitVideo(options.offscreen, error)) return false;
  // Multisampling is a nicety: without it the window still opens.
  const int samples = options.offscreen ? 0 : options.msaaSamples;
  // With 4 samples a failed attempt is followed by one with 0. With 0 or 1 there is no second
  // attempt, since both ask for no multisampling. After a successful retry `error` still holds the
  // first attempt's text, so the return value decides.
  if (!TryCreate(options, samples, error) && (samples <= 1 || !TryCreate(options, 0, error))) {
    Destroy();
    return false;
  }
  if (!GlApi::ContextIsRecentEnough()) {
    error = std::string("the context is older than ") + GlApi::kName;
    Destroy();
    return false;
  }
  // The interval belongs to the current context, so this comes after creation. Off screen there is
  // no display to wait for.
  SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
  return true;
}

void SdlWindow::Swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
  // Without a window both sizes read 0.
  width = height = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
  width = height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace cacao
