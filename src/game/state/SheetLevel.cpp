#include "game/state/SheetLevel.h"

#include "engine/core/Log.h"
#include "game/state/GameData.h"
#include "game/state/ValueModel.h"

namespace cacao {

int SheetLevel::Read(std::string_view sheet) {
  const int level = GameData::GetLevelValue(sheet);
  if (ValueModel::Instance().GetValueByLevel(sheet, level) != nullptr) return level;
  const auto rows = ValueModel::ReadSheet(sheet);
  if (!rows || rows->empty()) return level;
  int last = rows->front().Level;
  for (const ValueVO& row : *rows) last = std::max(last, row.Level);
  if (level <= last) return level;  // a gap in the sheet: the table check's business
  Log::Warning("saved level ", level, " of ", sheet, " is beyond its last row ", last, ": playing it at ", last);
  GameData::SetLevelValue(sheet, last);
  return last;
}

}  // namespace cacao
