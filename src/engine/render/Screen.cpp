#include "engine/render/Screen.h"

namespace cacao {

namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
  // A minimised window reports zero; the last real size keeps every projection finite.
  if (width <= 0 || height <= 0) return;
  g_width = width;
  g_height = height;
}

}  // namespace cacao
