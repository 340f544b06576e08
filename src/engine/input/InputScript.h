#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace cacao {

// A recorded (or hand-written) session of input: text, one event per line, after the line
// "cacaoworks-input 1". Each line starts with the frame that takes the event in; lines go
// forward in frames. Points are in reference coordinates (1080 x 1920, from the top-left).
//
//   120 move X Y              the mouse pointer
//   120 press B X Y           mouse button B (0 left, 1 right, 2 middle) down at X,Y
//   121 release B X Y         ... and up
//   130 wheel STEPS           wheel steps (positive zooms in)
//   140 touch-down F X Y      finger F touches; touch-move and touch-up likewise
//   150 key-down NAME         a key (A, F12, LeftShift, RightShift, Escape, Space); key-up
//   160 focus-lost            the window lost the focus
//   170 tap X Y               a finger's tap: the left button down at X,Y, up the next frame
//   9000 end                  the session's length: the replay plays to this frame
//
// Empty lines and lines starting with "#" are comments.
class InputScript {
 public:
  static constexpr const char* kHeader = "cacaoworks-input 1";
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;
  static constexpr std::int64_t kLastFrame = 1'000'000'000;  // over 190 days at 60 frames a second

  // Reads a whole script. False, with `error` naming the line and what is wrong with it, when
  // any line is not an event; nothing of a bad script is kept.
  static bool Read(std::istream& in, InputScript& script, std::string& error);
  static bool ReadFile(const std::string& file, InputScript& script, std::string& error);
  // One event as its line (without the newline); Read gives the same event back.
  static std::string Line(const InputEvent& event);
  static std::string EndLine(std::int64_t frame);

  // The events in frame order (a tap is two of them).
  const std::vector<InputEvent>& events() const { return events_; }
  // The frame the session ends with: its "end" line, else its last event's frame.
  std::int64_t endFrame() const;

  // Between screen pixels (from the bottom-left, as Input has them) and reference points.
  static glm::vec2 ToReference(glm::vec2 screen, glm::vec2 screenSize);
  static glm::vec2 ToScreen(glm::vec2 reference, glm::vec2 screenSize);

 private:
  std::vector<InputEvent> events_;
  std::optional<std::int64_t> end_;
};

}  // namespace cacao
