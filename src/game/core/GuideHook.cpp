/*
 * Forwards tutorial calls to whichever set of callbacks is installed, and does nothing for a
 * callback that is empty.
 */
#include "game/core/GuideHook.h"

#include <utility>

namespace cacao {
namespace {
GuideHook::Guide& Current() {
  static GuideHook::Guide guide;
  return guide;
}
}  // namespace

void GuideHook::Set(Guide guide) { Current() = std::move(guide); }

void GuideHook::Clear() { Current() = Guide{}; }

// A guide that supplies only `clearGuide` does not count as present.
bool GuideHook::Present() { return static_cast<bool>(Current().guideClick) || static_cast<bool>(Current().showGuide); }

void GuideHook::GuideClick(RectTransform& ui, glm::vec3 offset) {
  if (Current().guideClick) Current().guideClick(ui, offset);
}

void GuideHook::ShowGuide() {
  if (Current().showGuide) Current().showGuide();
}

void GuideHook::ClearGuide() {
  if (Current().clearGuide) Current().clearGuide();
}

}  // namespace cacao
