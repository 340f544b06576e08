#pragma once

namespace cacao {

// The drawing surface in pixels. The window backend writes it when the window opens or
// is resized; headless runs keep the portrait default. Screen points count from the
// bottom-left corner, as the camera's projections do.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace cacao
