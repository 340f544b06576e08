#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/UIEvent.h"
#include "game/core/Singleton.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationVO.h"
#include "game/state/StoreKeys.h"

namespace cacao {

// The localization table "Doc/Localization" and the current language. Every text the
// player reads is looked up here by id, in the current language, falling back to English.
// The texts handed out are views into the loaded table: they stay valid until the table is
// read again (a language change), so callers copy them into their text elements at once.
class LocalizationControl : public Singleton<LocalizationControl> {
 public:
  static constexpr const char* SAVE_KEY = StoreKeys::Localization;  // "_LOCALIZATION_"

  // Called after every language change with the new code.
  UIEvent<int> OnLangChanged;

  // The text of `id` in the current language; empty when the table has no such id.
  std::string_view GetString(std::string_view id) const;
  // The text of `id` in `lang` (English when that column is empty or the code has none);
  // absent when the table has no such id or the row has no English either.
  std::optional<std::string_view> GetStringByLang(std::string_view id, int lang) const;

  // Switches to `lang` and keeps it under "_LOCALIZATION_"; the current code does nothing.
  void SetLanguage(int lang);
  int GetLanguage() const { return _lang; }
  int Language() const { return _lang; }
  bool IsChinese() const;

  // Switches to `lang` without storing it: the language a start chose (the stored one,
  // or the system's, which the player never picked). Reads the table again even for the
  // current code, since a start may come with other assets; listeners hear a change only.
  void UseLanguage(int lang);
  // Reads "Doc/Localization" again.
  void ReadLangConfig();
  // Whether the table has a row for `id`.
  bool Has(std::string_view id) const;

 private:
  friend class Singleton<LocalizationControl>;
  LocalizationControl();

  struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  int _lang = LanguageCodes::English;
  std::unordered_map<std::string, LocalizationVO, IdHash, std::equal_to<>> _localizationKV;
};

}  // namespace cacao
