/*
 * Replays a script as Input's source. Each Feed moves one frame on and passes the events now due
 * to Give, which makes the matching raw call on Input. The constructor registers the object by its
 * address, and the destructor withdraws it only if no other source has taken its place.
 */
#include "engine/input/InputScriptPlayer.h"

#include <utility>

#include "engine/render/Screen.h"

namespace cacao {

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {
  Input::Current().SetSource(this);
}

InputScriptPlayer::~InputScriptPlayer() {
  if (Input::Current().source() == this) Input::Current().SetSource(nullptr);
}

void InputScriptPlayer::Feed(Input& input) {
  // Counting first makes the first call frame 1, the lowest frame a script can name.
  ++frame_;
  const auto& events = script_.events();
  while (next_ < events.size() && events[next_].frame <= frame_) Give(input, events[next_++]);
}

void InputScriptPlayer::Give(Input& input, const InputEvent& event) const {
  const glm::vec2 at = InputScript::ToScreen(event.at, {Screen::width(), Screen::height()});
  switch (event.kind) {
    case InputEventKind::Move:
      input.MouseMove(at);
      break;
    case InputEventKind::Press:
    case InputEventKind::Release:
      // MouseButton takes no position, so the pointer must reach the point first.
      input.MouseMove(at);
      input.MouseButton(event.id, event.kind == InputEventKind::Press);
      break;
    case InputEventKind::Wheel:
      input.Wheel(event.steps);
      break;
    case InputEventKind::TouchDown:
      input.TouchDown(event.id, at);
      break;
    case InputEventKind::TouchMove:
      input.TouchMove(event.id, at);
      break;
    case InputEventKind::TouchUp:
      input.TouchUp(event.id, at);
      break;
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
      input.KeyEvent(event.key, event.kind == InputEventKind::KeyDown);
      break;
    case InputEventKind::FocusLost:
      input.FocusLost();
      break;
  }
}

}  // namespace cacao
