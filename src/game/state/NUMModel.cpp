/*
 * Loads the unit rows once at construction; a missing text leaves the table empty, so each lookup
 * then yields an empty unit.
 */
#include "game/state/NUMModel.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace cacao {

NUMModel::NUMModel() : NUMModel(Resources::LoadText("Doc/NUM")) {}

NUMModel::NUMModel(const std::optional<std::string>& text) {
  if (!text) {
    Log::Error("NUM表失败");
    return;
  }
  NUMVOList list;
  for (const std::string& problem : FillFromJsonText(*text, list)) Log::Error("Doc/NUM: ", problem);
  _NUM = std::move(list.NUM);
  Log::Info(_NUM->size(), " NUM表长度");
}

// 10^7 gives remainder 1 and row 2: the amount reads as tens of 10^6.
const std::string& NUMModel::GetUnitByE(int t, int& remainder) const {
  remainder = t % 3;
  return GetUnitByID(t / 3);
}

const std::string& NUMModel::GetUnitByID(int id) const {
  static const std::string kNone;
  if (!_NUM || id < 1 || id > static_cast<int>(_NUM->size())) return kNone;
  return (*_NUM)[static_cast<std::size_t>(id) - 1].Unit;
}

}  // namespace cacao
