#pragma once
#include <functional>

namespace cacao {

// Who drives the frames. On the desktop the game's own loop calls the frame until it says
// stop; in the browser the page does (one call per animation frame, never a blocking loop),
// so Run returns only on the desktop and a browser frame may never wait for anything.
class MainLoop {
 public:
  // Calls `frame` once per displayed frame until it returns false. In the browser it never
  // returns: whatever `frame` uses must live on the heap, not on the caller's stack.
  static void Run(std::function<bool()> frame);
  // Keeps a frame to the target frame rate where the display does not (desktop without vsync).
  static void Pace(double frameSeconds, bool vsync, int targetFrameRate);
  // Whether a frame may block waiting for events (false in the browser).
  static bool MayWait();
  // In the browser, calls `changed(hidden)` from inside the page's own visibility event: a page
  // sent away gets no further frame, so the game must go to the background (and save) then, not
  // at a frame that never comes. Returns whether the page tells; on the desktop it does not and
  // the window's events tell instead.
  static bool WatchPageVisibility(std::function<void(bool hidden)> changed);
};

}  // namespace cacao
