/*
 * Answers what is visible and pressable from the open panels and the live state of scene objects,
 * each check building on the one before.
 */
#include "app/PlayerEye.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/UIManager.h"

namespace cacao {

UIBase* PlayerEye::TopPanel() {
  const std::vector<UIBase*> panels = UIManager::Instance().OpenPanels();
  // The last open panel counts as the front one; null when none is open.
  return panels.empty() ? nullptr : panels.back();
}

bool PlayerEye::Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

bool PlayerEye::Shown(const Ref<Button>& button) { return button && button->gameObject().activeInHierarchy(); }

// Shown comes first, so an empty reference is never dereferenced.
bool PlayerEye::Offered(const Ref<Button>& button) { return Shown(button) && button->interactable; }

bool PlayerEye::PressIfShown(const Ref<Button>& button) {
  if (!Offered(button)) return false;
  button->Press();
  return true;
}

}  // namespace cacao
