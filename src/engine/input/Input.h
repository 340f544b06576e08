#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace cacao {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame, in pixels from the bottom-left corner.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// The keys the game and its developer tools listen to.
enum class Key : std::uint8_t { A, F12, LeftShift, RightShift, Escape, Space, Count };

class InputSource;
class InputListener;
struct InputEvent;

// The player's pointer and touches for the current frame, filled by the window's event
// backend or by a scripted source (tests, headless runs) before the frame runs.
// Backends report raw events at any time; BeginFrame turns what arrived since the last
// frame into this frame's state, so a press and release within one frame still count as
// a press in this frame and a release in the next. A touch also moves the mouse pointer
// and holds its primary button, so one finger and the mouse read the same.
class Input {
 public:
  // The fingers one frame holds (lifted ones included until the frame takes them in); a down
  // past these is not taken, so a frame's step stays bounded however many points arrive.
  static constexpr std::size_t kMaxFingers = 20;

  static Input& Current();
  // Called by the engine at the start of every frame.
  void BeginFrame();
  // Forgets everything (a new engine, a lost window focus).
  void Reset();

  // A source asked for its events at the start of every frame (scripted input).
  void SetSource(InputSource* source) { source_ = source; }
  InputSource* source() const { return source_; }
  // Hears every raw event as it arrives (the recorder); Reset keeps it.
  void SetListener(InputListener* listener) { listener_ = listener; }
  InputListener* listener() const { return listener_; }

  // --- raw events, from backends ---
  void MouseMove(glm::vec2 position);
  void MouseButton(int button, bool down);
  void Wheel(float steps);
  void TouchDown(int fingerId, glm::vec2 position);
  void TouchMove(int fingerId, glm::vec2 position);
  void TouchUp(int fingerId, glm::vec2 position);
  void KeyEvent(Key key, bool down);
  // The window lost the focus: no finger, button or key stays down behind the game's back.
  void FocusLost();

  // --- this frame ---
  glm::vec3 mousePosition() const { return {mouse_.x, mouse_.y, 0.0f}; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Wheel steps this frame: positive away from the player (zoom in).
  float mouseScrollDelta() const { return wheel_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  bool GetKey(Key key) const { return keys_[Index(key)]; }
  bool GetKeyDown(Key key) const { return keys_[Index(key)] && !previousKeys_[Index(key)]; }
  bool GetKeyUp(Key key) const { return !keys_[Index(key)] && previousKeys_[Index(key)]; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  struct Finger {
    int id;
    glm::vec2 position;
    glm::vec2 framePosition;
    bool began;
    bool lifted;
  };
  void CommitTouches();
  void Tell(const InputEvent& event);
  void SetPointer(glm::vec2 position) { pendingMouse_ = position; }
  void SetButton(int button, bool down);
  Finger* FindFinger(int id);

  InputSource* source_ = nullptr;
  InputListener* listener_ = nullptr;
  // Raw, since the last frame.
  glm::vec2 pendingMouse_{0.0f};
  unsigned pendingButtons_ = 0, pendingPressed_ = 0, pendingReleased_ = 0;
  float pendingWheel_ = 0.0f;
  std::vector<Finger> fingers_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> pendingKeys_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> pendingKeyPressed_{};
  // This frame.
  glm::vec2 mouse_{0.0f};
  unsigned buttons_ = 0, pressed_ = 0, released_ = 0;
  float wheel_ = 0.0f;
  std::vector<Touch> touches_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> previousKeys_{};
};

// Something that hears the raw events as the backends report them, with the points in screen
// pixels from the bottom-left, and the start of every frame after its source fed it.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void Heard(const InputEvent& event) = 0;
  virtual void FrameBegins() = 0;
};

// Something that feeds events in at the start of each frame.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Feed(Input& input) = 0;
};

}  // namespace cacao
