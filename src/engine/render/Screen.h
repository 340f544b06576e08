#pragma once
#include <optional>

namespace cacao {

// The drawing surface in pixels. The window backend writes it when the window opens or
// is resized; headless runs keep the portrait default. Screen points count from the
// bottom-left corner, as the camera's projections do.
//
// Game code may also ask for a drawing resolution and an anti-aliasing level; the window
// backend applies the request when it sees the request count change (headless runs have
// nothing to apply).
class Screen {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
  };

  static int width();
  static int height();
  static void SetSize(int width, int height);

  static void SetResolution(int width, int height, bool fullScreen);
  static std::optional<Resolution> requestedResolution();
  // Multisampling samples: 0 (none), 2, 4 or 8; the window's own until asked.
  static std::optional<int> antiAliasing();
  static void SetAntiAliasing(int samples);
  // Grows with every request, so the window knows when to look again.
  static int requestCount();
  static void ClearRequests();
};

}  // namespace cacao
