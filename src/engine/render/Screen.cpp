/*
 * Holds the surface size and the pending display requests in file-level state shared by all
 * callers. A newer request replaces the older one of its kind and raises the count, which a reader
 * compares with the count it last saw.
 */
#include "engine/render/Screen.h"

namespace cacao {

namespace {
int g_width = 540;
int g_height = 960;
std::optional<Screen::Resolution> g_resolution;
std::optional<int> g_antiAliasing;
int g_requests = 0;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
  // A minimised window reports zero; the last real size keeps every projection finite.
  if (width <= 0 || height <= 0) return;
  g_width = width;
  g_height = height;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) return;
  g_resolution = Resolution{width, height, fullScreen};
  ++g_requests;
}

std::optional<Screen::Resolution> Screen::requestedResolution() { return g_resolution; }

std::optional<int> Screen::antiAliasing() { return g_antiAliasing; }

void Screen::SetAntiAliasing(int samples) {
  g_antiAliasing = samples < 0 ? 0 : samples;
  ++g_requests;
}

int Screen::requestCount() { return g_requests; }

// The count stays as it is, so clearing does not look like a new request.
void Screen::ClearRequests() {
  g_resolution.reset();
  g_antiAliasing.reset();
}

}  // namespace cacao
