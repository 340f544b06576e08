/*
 * Routes each SDL event to the matching call on Input. Positions first pass through one of two
 * helpers, which turn window points or finger fractions into drawable pixels with y growing
 * upwards. Nothing is kept between events; window sizes are asked for anew each time, so a resize
 * needs no handling here.
 */
#include "sdl/input/SdlInput.h"

#include <glm/vec2.hpp>

#include "engine/input/Input.h"

namespace cacao {

namespace {

// For a 540x960 window with a 1080x1920 drawable both scales are 2, so the point (270, 240)
// becomes (540, 1920 - 480) = (540, 1440). A zero window size falls back to scale 1 instead of
// dividing by it.
glm::vec2 FromWindowPoint(SDL_Window* window, int x, int y) {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}

// Finger positions come as fractions of the window from its top left: (0.5, 0.25) on a 1080x1920
// drawable gives (540, 1440).
glm::vec2 FromFinger(SDL_Window* window, float nx, float ny) {
  int dw = 1, dh = 1;
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  return {nx * static_cast<float>(dw), (1.0f - ny) * static_cast<float>(dh)};
}

// Scancodes name a key's place on the keyboard, whatever the layout. `key` is left unset when the
// result is false.
bool KeyOf(SDL_Scancode code, Key& key) {
  switch (code) {
    case SDL_SCANCODE_A:
      key = Key::A;
      return true;
    case SDL_SCANCODE_F12:
      key = Key::F12;
      return true;
    case SDL_SCANCODE_LSHIFT:
      key = Key::LeftShift;
      return true;
    case SDL_SCANCODE_RSHIFT:
      key = Key::RightShift;
      return true;
    case SDL_SCANCODE_ESCAPE:
      key = Key::Escape;
      return true;
    case SDL_SCANCODE_SPACE:
      key = Key::Space;
      return true;
    default:
      return false;
  }
}

// Keeps the low 31 bits, so the id fits an int and is not negative.
int FingerId(SDL_FingerID id) { return static_cast<int>(id & 0x7FFFFFFF); }

}  // namespace

void SdlInput::Handle(const SDL_Event& e, SDL_Window* window, Input& input) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.MouseMove(FromWindowPoint(window, e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // The pointer is moved first so that the press or release happens at its own position, even
      // if no motion event came before it.
      input.MouseMove(FromWindowPoint(window, e.button.x, e.button.y));
      // SDL numbers buttons from 1 (left, middle, right); the game counts from 0 (left, right, middle).
      input.MouseButton(e.button.button == SDL_BUTTON_LEFT    ? 0
                        : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                              : 2,
                        e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) {
        const float steps = static_cast<float>(e.wheel.y);
        // A flipped wheel reports its steps reversed; negating them gives the same sign as an
        // ordinary wheel.
        input.Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
      }
      break;
    case SDL_FINGERDOWN:
      input.TouchDown(FingerId(e.tfinger.fingerId), FromFinger(window, e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.TouchMove(FingerId(e.tfinger.fingerId), FromFinger(window, e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      input.TouchUp(FingerId(e.tfinger.fingerId), FromFinger(window, e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key;
      // Auto-repeat is skipped, so a held key counts as one press. `key` is read only after KeyOf
      // has filled it.
      if (!e.key.repeat && KeyOf(e.key.keysym.scancode, key)) input.KeyEvent(key, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.FocusLost();  // no finger stays down behind our back
      break;
    default:
      break;
  }
}

}  // namespace cacao
