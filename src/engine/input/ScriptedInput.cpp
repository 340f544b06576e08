/*
 * Builds a timeline of callbacks, one list per frame, and runs one list on each Feed. The gesture
 * methods read End() once, then place their steps at offsets from it through At, which lengthens
 * the timeline as needed. The next gesture therefore starts in the frame after the last one's
 * final step. Since next_ stops at the end, steps appended to a finished script play from the next
 * Feed.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace cacao {

ScriptedInput::ScriptedInput() { Input::Current().SetSource(this); }

ScriptedInput::~ScriptedInput() {
  if (Input::Current().source() == this) Input::Current().SetSource(nullptr);
}

void ScriptedInput::At(std::size_t frame, Step step) {
  // Frames skipped over become empty lists, which still take one Feed each; that is how holds and
  // waits pass time.
  if (steps_.size() <= frame) steps_.resize(frame + 1);
  steps_[frame].push_back(std::move(step));
}

void ScriptedInput::Feed(Input& input) {
  if (next_ >= steps_.size()) return;
  for (Step& step : steps_[next_]) step(input);
  ++next_;
}

ScriptedInput& ScriptedInput::Tap(glm::vec2 at, int heldFrames) {
  const std::size_t start = End();
  At(start, [at](Input& in) {
    in.MouseMove(at);
    in.MouseButton(0, true);
  });
  // At least one frame later, so press and release never share a Feed.
  At(start + static_cast<std::size_t>(std::max(1, heldFrames)), [at](Input& in) {
    in.MouseMove(at);
    in.MouseButton(0, false);
  });
  return *this;
}

ScriptedInput& ScriptedInput::Drag(glm::vec2 from, glm::vec2 to, int frames, int holdFrames) {
  const std::size_t start = End();
  // Also keeps the division below away from zero.
  frames = std::max(1, frames);
  At(start, [from](Input& in) {
    in.MouseMove(from);
    in.MouseButton(0, true);
  });
  for (int i = 1; i <= frames; ++i) {
    const glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
    At(start + static_cast<std::size_t>(i), [p](Input& in) { in.MouseMove(p); });
  }
  // With start 10, 4 frames and a hold of 2, the press is at 10, the moves at 11 to 14 and the
  // release at 17.
  At(start + static_cast<std::size_t>(frames + std::max(0, holdFrames) + 1), [to](Input& in) {
    in.MouseMove(to);
    in.MouseButton(0, false);
  });
  return *this;
}

ScriptedInput& ScriptedInput::Pinch(glm::vec2 centre, float startGap, float endGap, int frames) {
  const std::size_t start = End();
  frames = std::max(1, frames);
  auto left = [centre](float gap) { return centre - glm::vec2(gap / 2, 0); };
  auto right = [centre](float gap) { return centre + glm::vec2(gap / 2, 0); };
  // Captures by value, because the step runs long after this method's locals are gone.
  At(start, [=](Input& in) {
    in.TouchDown(0, left(startGap));
    in.TouchDown(1, right(startGap));
  });
  for (int i = 1; i <= frames; ++i) {
    const float gap = startGap + (endGap - startGap) * (static_cast<float>(i) / static_cast<float>(frames));
    At(start + static_cast<std::size_t>(i), [=](Input& in) {
      in.TouchMove(0, left(gap));
      in.TouchMove(1, right(gap));
    });
  }
  At(start + static_cast<std::size_t>(frames + 1), [=](Input& in) {
    in.TouchUp(1, right(endGap));
    in.TouchUp(0, left(endGap));
  });
  return *this;
}

ScriptedInput& ScriptedInput::Wheel(glm::vec2 at, float steps) {
  At(End(), [=](Input& in) {
    in.MouseMove(at);
    in.Wheel(steps);
  });
  return *this;
}

ScriptedInput& ScriptedInput::PressKey(Key key) {
  const std::size_t start = End();
  At(start, [key](Input& in) { in.KeyEvent(key, true); });
  At(start + 1, [key](Input& in) { in.KeyEvent(key, false); });
  return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
  if (frames > 0) steps_.resize(steps_.size() + static_cast<std::size_t>(frames));
  return *this;
}

}  // namespace cacao
