/*
 * Keeps one hit test for the whole process, created on first use; while none is set, IsOverUi
 * answers false.
 */
#include "engine/input/UiPointer.h"

namespace cacao {

namespace {
UiPointer::HitTest& Test() {
  static UiPointer::HitTest test;
  return test;
}
}  // namespace

void UiPointer::SetHitTest(HitTest test) { Test() = std::move(test); }
bool UiPointer::HasHitTest() { return static_cast<bool>(Test()); }
bool UiPointer::IsOverUi(glm::vec2 screenPoint) { return Test() && Test()(screenPoint); }

}  // namespace cacao
