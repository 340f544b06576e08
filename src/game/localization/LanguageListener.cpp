/*
 * Registers one action with the language event and keeps a copy, so the same action can be removed
 * later.
 */
#include "game/localization/LanguageListener.h"

#include "game/localization/LocalizationControl.h"

namespace cacao {

void LanguageListener::Add(const UIAction<int>& action) {
  action_ = action;
  LocalizationControl::Instance().OnLangChanged.AddListener(action_);
  listening_ = true;
}

void LanguageListener::Stop() {
  // A repeated Stop, such as the destructor's after an explicit one, does nothing.
  if (!listening_) return;
  LocalizationControl::Instance().OnLangChanged.RemoveListener(action_);
  listening_ = false;
}

}  // namespace cacao
