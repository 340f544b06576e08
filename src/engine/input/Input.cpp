#include "engine/input/Input.h"

namespace cacao {

Input& Input::Current() {
  static Input input;
  return input;
}

void Input::BeginFrame() {}

}  // namespace cacao
