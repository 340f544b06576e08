#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace cacao {

// Plays an input script into Input at the frames it names, through the same raw events the
// window's input gives (so the game cannot tell a replay from a player). Frame 1 is the first
// frame after it became Input's source. Points go to the screen's size of the moment.
class InputScriptPlayer : public InputSource {
 public:
  explicit InputScriptPlayer(InputScript script);  // becomes Input's source
  ~InputScriptPlayer() override;
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  void Feed(Input& input) override;
  // The frames the script lasts, and whether they were all played.
  std::int64_t endFrame() const { return script_.endFrame(); }
  bool finished() const { return frame_ >= endFrame(); }
  std::int64_t framesPlayed() const { return frame_; }

 private:
  void Give(Input& input, const InputEvent& event) const;

  InputScript script_;
  std::size_t next_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace cacao
