/*
 * Maps between language codes, table columns, --lang codes and locale names. Lookups by code go
 * through Find, a linear search of one small table, and the callers choose what an unknown code
 * means: ColumnOf falls back to English, NameOf to the number. FromLocale works apart from that
 * table, with its own comparisons, so a new language needs a line there as well.
 */
#include "game/localization/LanguageCodes.h"

#include <array>
#include <cctype>

namespace cacao {
namespace {

// Codes 6 and 40 both read the simplified Chinese column. The empty flag of 6 marks it as one that
// cannot be typed after --lang.
constexpr std::array<LanguageCode, 9> kCodes = {{
    {LanguageCodes::Chinese, "Chinese", LocalizationColumn::ChineseSimplified, ""},
    {LanguageCodes::English, "English", LocalizationColumn::English, "en"},
    {LanguageCodes::French, "French", LocalizationColumn::French, "fr"},
    {LanguageCodes::German, "German", LocalizationColumn::German, "de"},
    {LanguageCodes::Japanese, "Japanese", LocalizationColumn::Japanese, "ja"},
    {LanguageCodes::Korean, "Korean", LocalizationColumn::Korean, "ko"},
    {LanguageCodes::Russian, "Russian", LocalizationColumn::Russian, "ru"},
    {LanguageCodes::ChineseSimplified, "ChineseSimplified", LocalizationColumn::ChineseSimplified, "zh-Hans"},
    {LanguageCodes::ChineseTraditional, "ChineseTraditional", LocalizationColumn::ChineseTraditional, "zh-Hant"},
}};

// Indexed by the column's number, so the names must stay in the order of LocalizationColumn.
constexpr std::array<const char*, kLocalizationColumnCount> kColumnNames = {
    "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "German", "French", "Russian"};

// The order --lang lists its codes in: English first, then as the table's columns.
constexpr std::array<int, 8> kFlagOrder = {LanguageCodes::English,
                                           LanguageCodes::ChineseSimplified,
                                           LanguageCodes::ChineseTraditional,
                                           LanguageCodes::Japanese,
                                           LanguageCodes::Korean,
                                           LanguageCodes::German,
                                           LanguageCodes::French,
                                           LanguageCodes::Russian};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a byte
  // above 127 can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::span<const LanguageCode> LanguageCodes::All() { return kCodes; }

const LanguageCode* LanguageCodes::Find(int code) {
  for (const LanguageCode& entry : kCodes) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

LocalizationColumn LanguageCodes::ColumnOf(int code) {
  const LanguageCode* entry = Find(code);
  return entry ? entry->column : LocalizationColumn::English;
}

std::string LanguageCodes::NameOf(int code) {
  const LanguageCode* entry = Find(code);
  return entry ? std::string(entry->name) : std::to_string(code);
}

const char* LanguageCodes::ColumnName(LocalizationColumn column) {
  return kColumnNames[static_cast<std::size_t>(column)];
}

int LanguageCodes::FromFlag(std::string_view flag) {
  for (const LanguageCode& entry : kCodes) {
    // Entries with an empty flag are skipped, or an empty argument would match code 6 instead of
    // giving -1.
    if (*entry.flag != '\0' && flag == entry.flag) return entry.code;
  }
  return -1;
}

std::string LanguageCodes::FlagList() {
  std::string list;
  for (int code : kFlagOrder) {
    if (!list.empty()) list += ", ";
    // Find's result is used without a null test, so each code in kFlagOrder needs an entry in
    // kCodes.
    list += Find(code)->flag;
  }
  return list;
}

int LanguageCodes::FromLocale(std::string_view locale) {
  // "ll_RR.charset@modifier": only the language and the region tell the column.
  const std::size_t end = locale.find_first_of(".@");
  // With neither "." nor "@" in the locale, end is npos and substr takes the whole text.
  // "zh_TW.UTF-8" becomes "zh_tw".
  const std::string name = Lower(locale.substr(0, end));
  const std::string language = name.substr(0, name.find_first_of("_-"));
  // The region is all that follows the first separator: "zh_tw" gives "tw", "zh-hant-hk" gives
  // "hant-hk", and a bare "ja" gives an empty region. The size test keeps substr from starting
  // past the end, which would throw.
  const std::string region = name.size() > language.size() ? name.substr(language.size() + 1) : std::string();
  if (language == "zh") {
    // Taiwan, Hong Kong and Macau write traditional characters, as does a script tag "Hant".
    if (region == "tw" || region == "hk" || region == "mo" || region.rfind("hant", 0) == 0) {
      return ChineseTraditional;
    }
    // A bare "zh" ends here, and so does "zh-Hans-HK": its region is "hans-hk", which is not equal
    // to "hk".
    return ChineseSimplified;
  }
  if (language == "ja") return Japanese;
  if (language == "ko") return Korean;
  if (language == "de") return German;
  if (language == "fr") return French;
  if (language == "ru") return Russian;
  return English;
}

}  // namespace cacao
