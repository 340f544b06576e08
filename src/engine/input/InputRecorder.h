#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace cacao {

// Writes every raw input event that reaches Input (the window's mouse, wheel, fingers, keys and
// focus, or a script's) to a file as an input script, each with the frame that takes it in,
// so a session can be replayed (see InputScript). While it lives it is Input's listener; its
// end writes the session's length as the last line.
class InputRecorder : public InputListener {
 public:
  // False (and `error` says why) when the file cannot be written.
  bool Open(const std::filesystem::path& file, std::string& error);
  ~InputRecorder() override;

  void Heard(const InputEvent& event) override;
  void FrameBegins() override;

 private:
  std::ofstream out_;
  std::int64_t framesBegun_ = 0;
};

}  // namespace cacao
