#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageListener.h"

namespace cacao {

// Fills the text element on its object from the localization table by `id`, in the current
// language and again on every change, with the placeholders "{0}", "{1}", … replaced by
// `replaceParams`. Each language may draw with its own font and size (a language whose
// characters the default font lacks names a font that has them). An empty `id` applies
// the fonts only, for texts that code fills.
class LocalizationText : public Component {
  CACAO_COMPONENT(LocalizationText)

 public:
  struct LanguageSetting {
    std::string font;   // empty: the default font
    int fontSize = -1;  // 0 or less: the default size
    void Fields(JsonFields& f) { f("font", font)("fontSize", fontSize); }
  };

  std::string defaultFont;   // empty: taken from the element
  int defaultFontSize = -1;  // below 0: taken from the element
  std::vector<std::string> replaceParams;
  std::string id;
  bool preferredSize = false;
  LanguageSetting english, chineseSimplified, chineseTraditional, japanese, korean, german, french, russian;

  void Fields(JsonFields& f) override;

  // Every "{i}" of `text` replaced by params[i]; placeholders without a value stay.
  static void ReplaceParams(std::string& text, const std::vector<std::string>& params);
  // The text of `id` in the player's language with its placeholders filled by `params`.
  static std::string Filled(std::string_view id, const std::vector<std::string>& params);
  // Appends `text` to `out` with "{0}", "{1}", … replaced by params (no copies beyond `out`).
  static void AppendWithParams(std::string& out, std::string_view text, std::initializer_list<std::string_view> params);

  // Applies the current language now (before the component starts, too).
  void Refresh();
  // The setting of the language last applied (english before any).
  const LanguageSetting& currentSetting() const { return *_currLang; }
  Text* text() const { return _txt; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Apply(int lang);
  const LanguageSetting& SettingOf(int lang) const;

  Text* _txt = nullptr;
  const LanguageSetting* _currLang = &english;
  bool _refreshed = false;
  LanguageListener listener_;  // also taken back when a world is torn down whole
};

}  // namespace cacao
