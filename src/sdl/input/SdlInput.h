#pragma once
#include <SDL2/SDL.h>

namespace cacao {

class Input;

// Turns SDL's mouse, wheel, finger and key events into Input's raw events, in screen
// pixels from the bottom left of the drawable surface (so high-DPI windows map exactly).
// Mouse events that SDL synthesises from fingers are dropped: Input derives the pointer
// from the first finger itself.
class SdlInput {
 public:
  static void Handle(const SDL_Event& event, SDL_Window* window, Input& input);
};

}  // namespace cacao
