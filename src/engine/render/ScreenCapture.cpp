/*
 * Forwards a capture to the one installed function, or fails with a reason when none is set.
 */
#include "engine/render/ScreenCapture.h"

namespace cacao {

namespace {
ScreenCapture::Capturer& TheCapturer() {
  // Built on first use, so installing a capturer does not depend on the order of static
  // initialisation.
  static ScreenCapture::Capturer capturer;
  return capturer;
}
}  // namespace

void ScreenCapture::SetCapturer(Capturer capturer) { TheCapturer() = std::move(capturer); }

bool ScreenCapture::Capture(bool withInterface, Picture& out, std::string& error) {
  if (!TheCapturer()) {
    error = "there is no screen to capture in a run without a window";
    return false;
  }
  return TheCapturer()(withInterface, out, error);
}

}  // namespace cacao
