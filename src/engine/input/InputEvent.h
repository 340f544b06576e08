#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/input/Input.h"

namespace cacao {

enum class InputEventKind : std::uint8_t {
  Move,       // the mouse pointer moved
  Press,      // a mouse button went down
  Release,    // a mouse button went up
  Wheel,      // wheel steps
  TouchDown,  // a finger touched the screen
  TouchMove,  // a finger moved
  TouchUp,    // a finger lifted
  KeyDown,
  KeyUp,
  FocusLost,  // the window lost the focus: nothing stays held
};

// One raw input event as recorded and replayed: the frame that takes it in (1 is the run's
// first frame) and, for pointers and fingers, the point in reference coordinates (a 1080 x 1920
// screen, from the top-left), so a recording replays on a screen of another size.
struct InputEvent {
  std::int64_t frame = 1;
  InputEventKind kind = InputEventKind::Move;
  int id = 0;  // the mouse button (0 left, 1 right, 2 middle) or the finger
  glm::vec2 at{0.0f};
  float steps = 0.0f;  // wheel steps, positive away from the player
  Key key = Key::A;

  bool operator==(const InputEvent&) const = default;
};

}  // namespace cacao
