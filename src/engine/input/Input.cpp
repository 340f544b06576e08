/*
 * Gathers mouse, wheel, touch and key events as they arrive and turns them into a state that holds
 * still for a frame. The event methods tell the listener, then change pending fields or the finger
 * list; BeginFrame lets the source feed its events and moves what is pending into the fields that
 * the getters read. Fingers also drive the pointer and button 0, so code written for the mouse
 * works with touch.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputEvent.h"

namespace cacao {

Input& Input::Current() {
  static Input input;
  return input;
}

void Input::Reset() {
  // Assigning a fresh Input clears these two pointers as well, so they are carried across.
  InputSource* source = source_;
  InputListener* listener = listener_;
  *this = Input();
  source_ = source;
  listener_ = listener;
}

void Input::Tell(const InputEvent& event) {
  if (listener_) listener_->Heard(event);
}

void Input::FocusLost() {
  Tell({.kind = InputEventKind::FocusLost});
  Reset();
}

void Input::MouseMove(glm::vec2 position) {
  Tell({.kind = InputEventKind::Move, .at = position});
  SetPointer(position);
}

void Input::MouseButton(int button, bool down) {
  if (button < 0 || button > 7) return;
  Tell({.kind = down ? InputEventKind::Press : InputEventKind::Release, .id = button, .at = pendingMouse_});
  SetButton(button, down);
}

// The touch methods call this directly, so the listener hears a touch without a mouse press beside
// it.
void Input::SetButton(int button, bool down) {
  const unsigned bit = 1u << button;
  if (down) {
    pendingButtons_ |= bit;
    pendingPressed_ |= bit;
  } else {
    pendingButtons_ &= ~bit;
    pendingReleased_ |= bit;
  }
}

void Input::Wheel(float steps) {
  Tell({.kind = InputEventKind::Wheel, .steps = steps});
  pendingWheel_ += steps;
}

Input::Finger* Input::FindFinger(int id) {
  for (Finger& f : fingers_) {
    // A lifted finger stays listed until CommitTouches; skipping it lets the same id come down
    // again within the frame as a new entry.
    if (f.id == id && !f.lifted) return &f;
  }
  return nullptr;
}

void Input::TouchDown(int fingerId, glm::vec2 position) {
  if (FindFinger(fingerId)) return;  // a repeated down of a held finger changes nothing
  // No hand puts more fingers on a screen; a flood of touch points (a broken driver, a stuck
  // digitiser) would otherwise make every later event of the frame search them all.
  if (fingers_.size() >= kMaxFingers) return;
  Tell({.kind = InputEventKind::TouchDown, .id = fingerId, .at = position});
  // Worked out before the push_back, or the new finger would count itself.
  const bool first = std::none_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.lifted; });
  fingers_.push_back({fingerId, position, position, true, false});
  if (first) {
    SetPointer(position);
    SetButton(0, true);
  }
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
  Finger* finger = FindFinger(fingerId);
  if (!finger) return;
  Tell({.kind = InputEventKind::TouchMove, .id = fingerId, .at = position});
  finger->position = position;
  // The oldest listed finger steers the pointer; once it has lifted and been erased, the next one
  // takes over.
  if (finger == &fingers_.front()) SetPointer(position);
}

void Input::TouchUp(int fingerId, glm::vec2 position) {
  Finger* finger = FindFinger(fingerId);
  if (!finger) return;
  Tell({.kind = InputEventKind::TouchUp, .id = fingerId, .at = position});
  finger->position = position;
  finger->lifted = true;
  const bool anyLeft = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.lifted; });
  // Button 0 stays down until the last finger leaves.
  if (!anyLeft) {
    SetPointer(position);
    SetButton(0, false);
  }
}

void Input::KeyEvent(Key key, bool down) {
  if (key >= Key::Count) return;
  Tell({.kind = down ? InputEventKind::KeyDown : InputEventKind::KeyUp, .key = key});
  pendingKeys_[Index(key)] = down;
  // Remembers the press even if the key comes up before BeginFrame, so a quick tap still shows as
  // held for one frame.
  if (down) pendingKeyPressed_[Index(key)] = true;
}

void Input::CommitTouches() {
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.began ? glm::vec2(0.0f) : f.position - f.framePosition;
    // Lifted is tested first: a finger that came down and left within one frame is reported as
    // Ended, with no Began.
    if (f.lifted)
      t.phase = TouchPhase::Ended;
    else if (f.began)
      t.phase = TouchPhase::Began;
    else if (t.deltaPosition != glm::vec2(0.0f))
      t.phase = TouchPhase::Moved;
    else
      t.phase = TouchPhase::Stationary;
    touches_.push_back(t);
    f.framePosition = f.position;
    f.began = false;
  }
  // A lifted finger is seen as Ended for exactly one frame.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.lifted; }),
                 fingers_.end());
}

void Input::BeginFrame() {
  // Fed first, so the source's events already count in this frame.
  if (source_) source_->Feed(*this);
  if (listener_) listener_->FrameBegins();
  mouse_ = pendingMouse_;
  // A press and a release within one frame: pressed now, released next frame.
  const unsigned quick = pendingPressed_ & pendingReleased_ & ~pendingButtons_;
  pressed_ = pendingPressed_;
  released_ = pendingReleased_ & ~quick;
  buttons_ = pendingButtons_ | quick;
  pendingPressed_ = 0;
  // The held-back release comes out next frame, when the bit is no longer among the pending
  // presses and so is not quick again.
  pendingReleased_ = quick;
  wheel_ = pendingWheel_;
  pendingWheel_ = 0.0f;
  previousKeys_ = keys_;
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    keys_[k] = pendingKeys_[k] || pendingKeyPressed_[k];
    pendingKeyPressed_[k] = false;
  }
  CommitTouches();
}

bool Input::GetMouseButton(int button) const { return button >= 0 && button < 8 && (buttons_ & (1u << button)); }
bool Input::GetMouseButtonDown(int button) const { return button >= 0 && button < 8 && (pressed_ & (1u << button)); }
bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button < 8 && (released_ & (1u << button)); }

}  // namespace cacao
