#include "sdl/SdlApp.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/StopSignal.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/WorldRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UIOverlay.h"
#include "sdl/GlRenderer.h"
#include "sdl/MainLoop.h"
#include "sdl/input/SdlInput.h"

namespace cacao {

namespace {

// While it lives, game code can capture the screen through this renderer.
class CaptureHook {
 public:
  CaptureHook(GlRenderer& renderer, RenderFrame& frame) {
    ScreenCapture::SetCapturer([&renderer, &frame](bool withInterface, Picture& out, std::string& error) {
      WorldRenderer::Current().Build(frame, Screen::width(), Screen::height());
      return renderer.Capture(frame, withInterface, out, error);
    });
  }
  ~CaptureHook() { ScreenCapture::SetCapturer({}); }
  CaptureHook(const CaptureHook&) = delete;
  CaptureHook& operator=(const CaptureHook&) = delete;
};

// A window minimised or hidden is the game gone to the background, as a phone app sent away:
// nothing simulates or draws until it is shown again, and the time away is measured on the
// monotonic clock and handed to the engine. Losing focus alone keeps the game running.
// In the browser the page's visibility tells, at the moment it changes (a hidden page gets no
// frame to read SDL's queued event in); SDL's copy of it is then ignored.
class Background {
 public:
  void WatchPage(Engine& engine) {
    pageTells_ = MainLoop::WatchPageVisibility([this, &engine](bool hidden) { Change(hidden, engine); });
  }

  void Handle(const SDL_Event& e, Engine& engine) {
    if (e.type != SDL_WINDOWEVENT || pageTells_) return;
    switch (e.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        Change(true, engine);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
        Change(false, engine);
        break;
      default:
        break;
    }
  }

 private:
  void Change(bool hidden, Engine& engine) {
    if (hidden == engine.inBackground()) return;
    if (hidden) {
      since_ = SDL_GetPerformanceCounter();
      engine.EnterBackground();
      return;
    }
    engine.ReturnFromBackground(static_cast<double>(SDL_GetPerformanceCounter() - since_) /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
  }

  Uint64 since_ = 0;
  bool pageTells_ = false;
};

constexpr int kBackgroundWakeMs = 250;

bool PumpEvents(SdlWindow& window, Engine& engine, Background& background) {
  SDL_Event event;
  bool running = true;
  // In the background the loop sleeps until the window comes back (or the game is closed);
  // it wakes every quarter second so a stop signal is still heard. A page never sleeps: the
  // browser stops calling its frames instead.
  if (engine.inBackground() && MainLoop::MayWait() && SDL_WaitEventTimeout(&event, kBackgroundWakeMs)) {
    if (event.type == SDL_QUIT) running = false;
    background.Handle(event, engine);
    SdlInput::Handle(event, window.handle(), Input::Current());
  }
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) running = false;
    background.Handle(event, engine);
    SdlInput::Handle(event, window.handle(), Input::Current());
  }
  return running;
}

void DrawToWindow(SdlWindow& window, GlRenderer& renderer, RenderFrame& frame, UIOverlay& overlay) {
  int width = 0, height = 0;
  window.DrawableSize(width, height);
  if (width <= 0 || height <= 0) return;  // minimised: nothing to draw on until it comes back
  Screen::SetSize(width, height);
  WorldRenderer::Current().Build(frame, width, height);
  overlay.Render(renderer, frame);  // the interface over the world
  renderer.DrawFrame(frame);
  window.Swap();
}

// What the game asked of the screen (a smaller drawing size, no anti-aliasing on a machine
// short of memory) reaches the window here. The size is the drawing surface's in pixels;
// a desktop window keeps its mode (the player chose windowed or full screen, not the game).
class ScreenRequests {
 public:
  void Apply(SdlWindow& window) {
    if (Screen::requestCount() == seen_) return;
    seen_ = Screen::requestCount();
    if (const std::optional<int> samples = Screen::antiAliasing()) {
      GlApi::SetMultisample(*samples > 1);
    }
    const std::optional<Screen::Resolution> wanted = Screen::requestedResolution();
    if (!wanted) return;
    int drawW = 0, drawH = 0, winW = 0, winH = 0;
    window.DrawableSize(drawW, drawH);
    window.WindowSize(winW, winH);
    if (drawW <= 0 || drawH <= 0 || winW <= 0 || winH <= 0) return;
    // High-DPI screens have more pixels than window units.
    const int w = std::max(1, wanted->width * winW / drawW);
    const int h = std::max(1, wanted->height * winH / drawH);
    SDL_SetWindowSize(window.handle(), w, h);
  }

 private:
  int seen_ = 0;
};

double SecondsSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Everything a windowed game keeps between frames. It lives on the heap: in the browser the
// page calls the frames long after RunWindowed's stack is gone.
struct WindowedGame {
  explicit WindowedGame(Engine& e, const WindowOptions& o) : engine(e), options(o) {}
  ~WindowedGame() { engine.SetDrawHook({}); }

  bool Open(std::string& error) {
    if (!window.Create(options, error)) {
      error = "cannot open the game window: " + error;
      return false;
    }
    if (!renderer.Init(error)) {
      error = "cannot draw in the game window: " + error;
      return false;
    }
    int width = 0, height = 0;
    window.DrawableSize(width, height);
    Screen::SetSize(width, height);
    capture.emplace(renderer, frame);
    background.WatchPage(engine);
    engine.SetDrawHook([this](Engine&) { DrawToWindow(window, renderer, frame, overlay); });
    last = SDL_GetPerformanceCounter();
    return true;
  }

  // One displayed frame; false once the player closed the game. SIGTERM/SIGINT end the game
  // like closing the window (the handlers are the game's own, installed before SDL starts, so
  // SDL leaves them alone).
  bool Frame() {
    if (!PumpEvents(window, engine, background) || StopSignal::Requested()) return false;
    if (engine.inBackground()) {
      last = SDL_GetPerformanceCounter();  // the time away is the background's, not a frame's
      return true;
    }
    requests.Apply(window);
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt =
        static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    last = now;
    engine.Step(options.fixedFrames ? Engine::kHeadlessFrame : std::clamp(dt, 0.0f, 0.25f));
    MainLoop::Pace(SecondsSince(now), options.vsync, Time::targetFrameRate());
    return true;
  }

  Engine& engine;
  WindowOptions options;
  SdlWindow window;
  GlRenderer renderer;
  RenderFrame frame;
  UIOverlay overlay;
  std::optional<CaptureHook> capture;
  ScreenRequests requests;
  Background background;
  Uint64 last = 0;
};

}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options) {
  auto game = std::make_shared<WindowedGame>(engine, options);
  std::string error;
  if (!game->Open(error)) {
    std::cerr << "cacaoworks: " << error << "\n";
    return 3;
  }
  MainLoop::Run([game] { return game->Frame(); });
  return 0;
}

int RenderScreenshot(Engine&, const std::filesystem::path& file, int width, int height) {
  WindowOptions options;
  options.offscreen = true;
  options.width = width;
  options.height = height;
  SdlWindow window;
  std::string error;
  if (!window.Create(options, error)) {
    std::cerr << "cacaoworks: cannot render off screen: " << error << "\n";
    return 1;
  }
  GlRenderer renderer;
  if (!renderer.Init(error)) {
    std::cerr << "cacaoworks: cannot render off screen: " << error << "\n";
    return 1;
  }
  if (!Camera::main()) {
    std::cerr << "cacaoworks: the scene has no main camera to take the picture with\n";
    return 1;
  }
  const int oldWidth = Screen::width(), oldHeight = Screen::height();
  Screen::SetSize(width, height);
  RenderFrame frame;
  WorldRenderer::Current().Build(frame, width, height);
  UIOverlay overlay;
  overlay.Render(renderer, frame);
  Picture picture;
  const bool drawn = renderer.Capture(frame, true, picture, error);
  Screen::SetSize(oldWidth, oldHeight);
  if (!drawn || !WritePng(picture, file, error)) {
    std::cerr << "cacaoworks: no screenshot: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace cacao
