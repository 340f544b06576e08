#include "game/camera/InputUtil.h"

#include "engine/input/Input.h"
#include "engine/input/UiPointer.h"

namespace cacao {

bool InputUtil::CheckMouseOnUI() { return isOnUI || IsPointerOverGameObject(); }

bool InputUtil::IsPointerOverGameObject() {
  if (!UiPointer::HasHitTest()) return false;  // no interface toolkit: nothing is over it
  const Input& input = Input::Current();
  const glm::vec2 pointer(input.mousePosition());
  if (input.touchCount() == 0) return UiPointer::IsOverUi(pointer);
  for (int i = 0; i < input.touchCount(); ++i) {
    if (UiPointer::IsOverUi(input.GetTouch(i).position)) return true;
  }
  return UiPointer::IsOverUi(pointer);
}

}  // namespace cacao
