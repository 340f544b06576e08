#pragma once
#include <functional>
#include <string>

#include "engine/render/Picture.h"

namespace cacao {

// How game code asks the platform for a picture of the screen: the world as the main
// camera sees it, or the whole screen with the interface. The window backend installs the
// capturer; headless runs have none, and a capture then fails with a reason.
class ScreenCapture {
 public:
  using Capturer = std::function<bool(bool withInterface, Picture& out, std::string& error)>;
  static void SetCapturer(Capturer capturer);
  static bool Capture(bool withInterface, Picture& out, std::string& error);
};

}  // namespace cacao
