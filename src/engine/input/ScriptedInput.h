#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/Input.h"

namespace cacao {

// Plays a script of pointer, touch and key events into Input, one step per frame, for
// tests and the headless runner. Positions are screen pixels from the bottom left.
// Calls append to the end of the script; a finished script feeds nothing.
class ScriptedInput : public InputSource {
 public:
  ScriptedInput();  // becomes Input's source
  ~ScriptedInput() override;
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  // Presses in one frame and releases `heldFrames` later without moving.
  ScriptedInput& Tap(glm::vec2 at, int heldFrames = 1);
  // Presses at `from`, moves in equal steps over `frames` frames, holds still for
  // `holdFrames`, then releases at `to`.
  ScriptedInput& Drag(glm::vec2 from, glm::vec2 to, int frames, int holdFrames = 0);
  // Two fingers about `centre` on a horizontal line, their gap going from `startGap` to
  // `endGap` pixels over `frames` frames, then both lift.
  ScriptedInput& Pinch(glm::vec2 centre, float startGap, float endGap, int frames);
  ScriptedInput& Wheel(glm::vec2 at, float steps);
  ScriptedInput& PressKey(Key key);
  ScriptedInput& Wait(int frames);
  bool finished() const { return next_ >= steps_.size(); }

  void Feed(Input& input) override;

 private:
  using Step = std::function<void(Input&)>;
  void At(std::size_t frame, Step step);
  std::size_t End() const { return steps_.size(); }

  std::vector<std::vector<Step>> steps_;
  std::size_t next_ = 0;
};

}  // namespace cacao
