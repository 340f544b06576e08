#include "engine/input/InputRecorder.h"

#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"

namespace cacao {

bool InputRecorder::Open(const std::filesystem::path& file, std::string& error) {
  out_.open(file, std::ios::out | std::ios::trunc);
  if (!(out_ << InputScript::kHeader << "\n")) {
    error = "cannot write the input recording " + file.string();
    return false;
  }
  Input::Current().SetListener(this);
  return true;
}

InputRecorder::~InputRecorder() {
  if (Input::Current().listener() == this) Input::Current().SetListener(nullptr);
  if (out_.is_open()) out_ << InputScript::EndLine(framesBegun_) << "\n";
}

// An event heard between two frames is taken in by the next one.
void InputRecorder::Heard(const InputEvent& event) {
  InputEvent recorded = event;
  recorded.frame = framesBegun_ + 1;
  recorded.at = InputScript::ToReference(event.at, {Screen::width(), Screen::height()});
  out_ << InputScript::Line(recorded) << "\n";
}

void InputRecorder::FrameBegins() {
  ++framesBegun_;
  // A killed game keeps what it recorded up to the last second.
  if (framesBegun_ % 60 == 0) out_.flush();
}

}  // namespace cacao
