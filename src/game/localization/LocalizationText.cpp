/*
 * Writes a table string into a Text element with the font and size of the language, and offers the
 * placeholder filling as static helpers. Awake settles the default font and size, which Apply
 * falls back on, so it has to run before Start or Refresh applies a language.
 */
#include "game/localization/LocalizationText.h"

#include "engine/core/Log.h"
#include "game/localization/LocalizationControl.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(LocalizationText)

// Every "{i}" of `text` replaced by params[i]; placeholders without a value stay.
std::string LocalizationText::Filled(std::string_view id, const std::vector<std::string>& params) {
  std::string text(LocalizationControl::Instance().GetString(id));
  ReplaceParams(text, params);
  return text;
}

void LocalizationText::ReplaceParams(std::string& text, const std::vector<std::string>& params) {
  // Values go in one index after another over the whole text, so a later index also matches inside
  // an earlier value: "{0}" with the params "{1}" and "x" ends as "x".
  for (std::size_t i = 0; i < params.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted value; a value holding its own placeholder would
    // otherwise be found again without end.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + params[i].size())) {
      text.replace(at, placeholder.size(), params[i]);
    }
  }
}

void LocalizationText::AppendWithParams(std::string& out, std::string_view text,
                                        std::initializer_list<std::string_view> params) {
  // One pass from left to right, so inserted values are not scanned again. `at` is the first
  // character not yet copied.
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open);
    const std::string_view inside =
        close == std::string_view::npos ? std::string_view{} : text.substr(open + 1, close - open - 1);
    // Only a single digit that has a value counts: with two params "{1}" is replaced, while "{2}"
    // and "{10}" are copied as they stand.
    if (inside.size() == 1 && inside[0] >= '0' && inside[0] <= '9' &&
        static_cast<std::size_t>(inside[0] - '0') < params.size()) {
      out.append(text.substr(at, open - at));
      out.append(*(params.begin() + (inside[0] - '0')));
      at = close + 1;
    } else {
      // Copying stops right after the brace, so a placeholder directly behind it is still found:
      // "{{0}" gives "{" and then the value.
      out.append(text.substr(at, open + 1 - at));
      at = open + 1;
    }
  }
  out.append(text.substr(at));
}

void LocalizationText::Fields(JsonFields& f) {
  f("defaultFont", defaultFont)("defaultFontSize", defaultFontSize)("replaceParams", replaceParams)("id", id);
  f("preferredSize", preferredSize)("english", english)("chineseSimplified", chineseSimplified);
  f("chineseTraditional", chineseTraditional)("japanese", japanese)("korean", korean)("german", german);
  f("french", french)("russian", russian);
}

void LocalizationText::Awake() {
  _txt = gameObject().GetComponent<Text>();
  if (!_txt) return;
  // A default that is set goes to the element, an unset one is read from it. This must happen
  // before Apply overwrites the element's own font and size.
  if (defaultFontSize < 0)
    defaultFontSize = _txt->fontSize;
  else
    _txt->fontSize = defaultFontSize;
  if (!defaultFont.empty())
    _txt->font = defaultFont;
  else
    defaultFont = _txt->font;
}

void LocalizationText::Start() {
  if (!_txt) return;
  if (!_refreshed) Apply(LocalizationControl::Instance().GetLanguage());
  listener_.Listen(this, &LocalizationText::Apply);
}

void LocalizationText::OnDestroy() { listener_.Stop(); }

void LocalizationText::Refresh() {
  _refreshed = true;
  Apply(LocalizationControl::Instance().GetLanguage());
}

const LocalizationText::LanguageSetting& LocalizationText::SettingOf(int lang) const {
  return LanguageCodes::SettingOf(lang, english, chineseSimplified, chineseTraditional, japanese, korean, german,
                                  french, russian);
}

void LocalizationText::Apply(int lang) {
  _currLang = &SettingOf(lang);
  if (!_txt) return;
  _txt->font = _currLang->font.empty() ? defaultFont : _currLang->font;
  _txt->fontSize = _currLang->fontSize > 0 ? _currLang->fontSize : defaultFontSize;
  if (id.empty()) return;
  const LocalizationControl& control = LocalizationControl::Instance();
  const std::optional<std::string_view> found = control.GetStringByLang(id, control.GetLanguage());
  if (!found || found->empty()) {
    // The previous text stays: an empty label would hide that the table lacks the id.
    Log::Error("[Localization] Error: ", LanguageCodes::NameOf(lang), "  ", id);
    return;
  }
  std::string s(*found);
  ReplaceParams(s, replaceParams);
  _txt->text = std::move(s);
  // Measured last, because the preferred size depends on the font, size and text set above.
  if (preferredSize) {
    if (RectTransform* rect = _txt->rectTransform())
      rect->sizeDelta = {_txt->preferredWidth(), _txt->preferredHeight()};
  }
}

}  // namespace cacao
