#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cacao {

// The columns of the localization table, in the table's order.
enum class LocalizationColumn : std::uint8_t {
  English,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  German,
  French,
  Russian,
};
inline constexpr std::size_t kLocalizationColumnCount = 8;

// One language the game knows: its code (the platform's system-language number, also what
// "_LOCALIZATION_" stores), its name in log lines, the table column it reads, and the code
// a player types after --lang (empty for the second number of simplified Chinese).
struct LanguageCode {
  int code;
  const char* name;
  LocalizationColumn column;
  const char* flag;
};

// Every language code and column in one table: lookups, the --lang codes, the start
// language taken from the environment and the table check all read it.
class LanguageCodes {
 public:
  static constexpr int Chinese = 6;
  static constexpr int English = 10;
  static constexpr int French = 14;
  static constexpr int German = 15;
  static constexpr int Japanese = 22;
  static constexpr int Korean = 23;
  static constexpr int Russian = 30;
  static constexpr int ChineseSimplified = 40;
  static constexpr int ChineseTraditional = 41;

  static std::span<const LanguageCode> All();
  // The entry of a code; null for a code the game does not know (it reads English).
  static const LanguageCode* Find(int code);
  // The column a code reads: English for an unknown code.
  static LocalizationColumn ColumnOf(int code);
  // The name in log lines ("Japanese"); the number itself for an unknown code.
  static std::string NameOf(int code);
  // The member name of a column in the table ("ChineseTraditional").
  static const char* ColumnName(LocalizationColumn column);

  // "ja" -> 22; -1 for anything that is not one of the --lang codes.
  static int FromFlag(std::string_view flag);
  // "en, zh-Hans, zh-Hant, ja, ko, de, fr, ru": the codes --lang takes.
  static std::string FlagList();
  // A locale as the environment spells it ("zh_TW.UTF-8", "de_DE", "ja") -> its code;
  // English for anything the game has no column for ("C", "POSIX", "it_IT").
  static int FromLocale(std::string_view locale);

  // Of a component's eight per-language settings (in column order), the one `code` uses.
  template <class Setting>
  static const Setting& SettingOf(int code, const Setting& english, const Setting& chineseSimplified,
                                  const Setting& chineseTraditional, const Setting& japanese, const Setting& korean,
                                  const Setting& german, const Setting& french, const Setting& russian) {
    const Setting* byColumn[kLocalizationColumnCount] = {
        &english, &chineseSimplified, &chineseTraditional, &japanese, &korean, &german, &french, &russian};
    return *byColumn[static_cast<std::size_t>(ColumnOf(code))];
  }
};

}  // namespace cacao
