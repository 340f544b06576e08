/*
 * Loads the localization rows into a map keyed by id and serves texts from it. SetLanguage and
 * UseLanguage both set the new code and reload the table before they invoke OnLangChanged, so
 * listeners that look up texts already get the new language. SetLanguage also writes the code to
 * the settings store.
 */
#include "game/localization/LocalizationControl.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/state/TableText.h"

namespace cacao {
namespace {
constexpr const char* kTable = "Doc/Localization";
}  // namespace

LocalizationControl::LocalizationControl() { ReadLangConfig(); }

void LocalizationControl::ReadLangConfig() {
  // Cleared first, so a missing table leaves lookups without a text rather than with old rows.
  _localizationKV.clear();
  std::optional<std::string> text = Resources::LoadText(kTable);
  if (!text) {
    Log::Error("the localization table ", kTable, " is missing; texts stay empty");
    return;
  }
  LocalListVO list;
  for (const std::string& problem : TableText::Fill("values", *text, list)) {
    Log::Error("localization table: ", problem);
  }
  for (LocalizationVO& row : list.values) {
    if (!row.id) continue;  // a row without an id cannot be looked up (the table check names it)
    // The key is a copy because the row, with its own id, is moved into the map next.
    std::string key = *row.id;
    _localizationKV.insert_or_assign(std::move(key), std::move(row));  // a later row wins
  }
}

std::optional<std::string_view> LocalizationControl::GetStringByLang(std::string_view id, int lang) const {
  auto it = _localizationKV.find(id);
  if (it == _localizationKV.end()) return std::nullopt;
  const LocalizationVO& row = it->second;
  const std::optional<std::string>& text = row.Column(LanguageCodes::ColumnOf(lang));
  if (text && !text->empty()) return std::string_view(*text);
  // An empty English text is still returned, so a caller can get an empty view as well as nothing.
  if (row.English) return std::string_view(*row.English);
  return std::nullopt;
}

std::string_view LocalizationControl::GetString(std::string_view id) const {
  return GetStringByLang(id, _lang).value_or(std::string_view());
}

bool LocalizationControl::Has(std::string_view id) const { return _localizationKV.find(id) != _localizationKV.end(); }

void LocalizationControl::SetLanguage(int lang) {
  if (lang == _lang) return;
  _lang = lang;
  // Without an engine there is no store to write to, and the choice lasts only in memory.
  if (Engine::Exists()) {
    SettingsStore& store = Engine::Current().store();
    store.SetInt(SAVE_KEY, lang);
    store.Save();
  }
  ReadLangConfig();
  OnLangChanged.Invoke(lang);
}

void LocalizationControl::UseLanguage(int lang) {
  const bool changed = lang != _lang;
  _lang = lang;
  ReadLangConfig();
  if (changed) OnLangChanged.Invoke(lang);
}

bool LocalizationControl::IsChinese() const {
  return _lang == LanguageCodes::Chinese || _lang == LanguageCodes::ChineseSimplified ||
         _lang == LanguageCodes::ChineseTraditional;
}

}  // namespace cacao
