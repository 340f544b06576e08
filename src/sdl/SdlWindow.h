#pragma once
#include <SDL2/SDL.h>

#include <string>

namespace cacao {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Cacao Works";
  bool resizable = true;
  bool highDpi = true;
  bool vsync = true;
  int msaaSamples = 4;
  // SDL's "offscreen" video driver with Mesa EGL: a GL context with no display at all.
  bool offscreen = false;
  // Every frame advances the game exactly 1/60 s, as a headless run does, whatever the
  // display's pace: a recorded or replayed session then plays the same game as its replay.
  bool fixedFrames = false;
};

// The game's window with its OpenGL 3.3 core context. Creation never throws: it says in
// `error` which step failed (video driver, window, context, GL version).
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Create(const WindowOptions& options, std::string& error);
  void Swap();
  // The surface in pixels (larger than the window's size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  void WindowSize(int& width, int& height) const;
  SDL_Window* handle() const { return window_; }
  bool offscreen() const { return offscreen_; }
  int samples() const { return samples_; }

 private:
  bool InitVideo(bool offscreen, std::string& error);
  bool TryCreate(const WindowOptions& options, int samples, std::string& error);
  void Destroy();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoInitialised_ = false;
  bool offscreen_ = false;
  int samples_ = 0;
};

}  // namespace cacao
