/*
 * Settles the language code for this start and hands it to the localization control. Apply goes
 * through Choose, where a stored code wins over the environment; only Keep writes to the store.
 */
#include "game/localization/LanguageAtStart.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"

namespace cacao {

int LanguageAtStart::FromEnvironment(const Environment& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = environment(name);
    // The first variable with text decides, even if it names no known language: LC_ALL "C" gives
    // English although LANG is "de_DE". An empty one is passed over.
    if (value && !value->empty()) return LanguageCodes::FromLocale(*value);
  }
  return LanguageCodes::English;
}

void LanguageAtStart::Keep(SettingsStore& store, int lang) {
  store.SetInt(LocalizationControl::SAVE_KEY, lang);
  store.Save();
}

int LanguageAtStart::Choose(const SettingsStore& store, const Environment& environment) {
  if (store.HasKey(LocalizationControl::SAVE_KEY)) {
    return store.GetInt(LocalizationControl::SAVE_KEY, LanguageCodes::English);
  }
  return FromEnvironment(environment);
}

std::optional<std::string> LanguageAtStart::ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void LanguageAtStart::Apply() {
  LocalizationControl& control = LocalizationControl::Instance();
  // Without an engine there is no store to ask, so the environment alone decides.
  const int lang =
      Engine::Exists() ? Choose(Engine::Current().store(), &ProcessEnvironment) : FromEnvironment(&ProcessEnvironment);
  // Compared before the switch, while the control still holds the old code.
  if (lang != control.GetLanguage()) Log::Info("language: ", LanguageCodes::NameOf(lang));
  control.UseLanguage(lang);
}

}  // namespace cacao
