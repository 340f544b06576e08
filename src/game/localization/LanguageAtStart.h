#pragma once
#include <functional>
#include <optional>
#include <string>

namespace cacao {

class SettingsStore;

// The language a game starts in: the one the player chose, kept under "_LOCALIZATION_",
// else the system's language from the environment (LC_ALL, then LC_MESSAGES, then LANG),
// which is used but not stored, so a later change of the system's language still counts.
// Every scene entry applies it before its first text is made, so a window, a headless run,
// a screenshot and a test that loads a scene all start alike.
class LanguageAtStart {
 public:
  // Reads one environment variable (absent when unset); tests pass their own.
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  // The player's own choice (--lang): kept under "_LOCALIZATION_" at once, so this start
  // and every later one use it.
  static void Keep(SettingsStore& store, int lang);

  static int Choose(const SettingsStore& store, const Environment& environment);
  // The system's language: the first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
  static int FromEnvironment(const Environment& environment);
  // Chooses with the process's environment and switches the control to it (not stored).
  static void Apply();
  static std::optional<std::string> ProcessEnvironment(const char* name);
};

}  // namespace cacao
