#include "game/camera/InputUtil.h"

#include "engine/input/Input.h"
#include "engine/input/UiPointer.h"
#include "engine/ui/UISystem.h"

namespace cacao {

namespace {

// The interface toolkit answers, unless a stand-in hit test was installed (tools, tests).
bool OverUi(glm::vec2 point) {
  return UiPointer::HasHitTest() ? UiPointer::IsOverUi(point) : UISystem::Current().IsPointerOverUI(point);
}

}  // namespace

bool InputUtil::CheckMouseOnUI() { return isOnUI || IsPointerOverGameObject(); }

bool InputUtil::IsPointerOverGameObject() {
  const Input& input = Input::Current();
  const glm::vec2 pointer(input.mousePosition());
  if (input.touchCount() == 0) return OverUi(pointer);
  for (int i = 0; i < input.touchCount(); ++i) {
    if (OverUi(input.GetTouch(i).position)) return true;
  }
  return OverUi(pointer);
}

}  // namespace cacao
