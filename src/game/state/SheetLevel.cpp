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
  if (!rows || rows->empty()) return level;
  const auto [low, high] = std::minmax_element(rows->begin(), rows->end(),
                                               [](const ValueVO& a, const ValueVO& b) { return a.Level < b.Level; });
  const int first = low->Level, last = high->Level;
  if (level >= first && level <= last) return level;  // a gap in the sheet: the table check's business
  const int nearest = level < first ? first : last;
  if (level < first) {
    Log::Warning("saved level ", level, " of ", sheet, " is below its first row ", first, ": playing it at ", first);
  } else {
    Log::Warning("saved level ", level, " of ", sheet, " is beyond its last row ", last, ": playing it at ", last);
  }
  GameData::SetLevelValue(sheet, nearest);
  return nearest;
}

}  // namespace cacao
