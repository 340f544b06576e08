/*
 * Returns the saved level directly when its sheet has that row, and reads the whole sheet only
 * when that lookup fails.
 */
#include "game/state/SheetLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/state/GameData.h"
#include "game/state/ValueModel.h"

namespace cacao {

int SheetLevel::Read(std::string_view sheet) {
  const int level = GameData::GetLevelValue(sheet);
  if (ValueModel::Instance().GetValueByLevel(sheet, level) != nullptr) return level;
  const auto rows = ValueModel::ReadSheet(sheet);
  // With no rows there is no range to hold the level to, so it is returned untouched.
  if (!rows || rows->empty()) return level;
  int first = rows->front().Level, last = first;
  for (const ValueVO& row : *rows) {
    first = std::min(first, row.Level);
    last = std::max(last, row.Level);
  }
  if (level >= first && level <= last) return level;  // a gap in the sheet: the table check's business
  // With rows 1 to 50, a saved 9999 becomes 50 and -1 becomes 1.
  const int nearest = level < first ? first : last;
  Log::Warning("saved level ", level, " of ", sheet, " is outside its rows ", first, "..", last, ": playing it at ",
               nearest);
  GameData::SetLevelValue(sheet, nearest);
  return nearest;
}

}  // namespace cacao
