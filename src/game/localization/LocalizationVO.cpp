/*
 * Maps a column to the matching member of a row, returned by reference, so the result lives only
 * as long as the row; an absent translation comes back absent.
 */
#include "game/localization/LocalizationVO.h"

namespace cacao {

const std::optional<std::string>& LocalizationVO::Column(LocalizationColumn column) const {
  switch (column) {
    case LocalizationColumn::English:
      return English;
    case LocalizationColumn::ChineseSimplified:
      return ChineseSimplified;
    case LocalizationColumn::ChineseTraditional:
      return ChineseTraditional;
    case LocalizationColumn::Japanese:
      return Japanese;
    case LocalizationColumn::Korean:
      return Korean;
    case LocalizationColumn::German:
      return German;
    case LocalizationColumn::French:
      return French;
    case LocalizationColumn::Russian:
      return Russian;
  }
  // Reached only when `column` holds none of the values above.
  return English;
}

}  // namespace cacao
