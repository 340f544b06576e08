/*
 * Fills the area rows once, at construction, and answers each lookup with a linear scan that
 * copies the matches.
 */
#include "game/state/AreaModel.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/state/TableText.h"

namespace cacao {

AreaModel::AreaModel() : AreaModel(Resources::LoadText("Doc/AreaMap")) {}

AreaModel::AreaModel(const std::optional<std::string>& text) {
  if (!text) return;
  AreaList list;
  // Problems are only logged; whatever rows Fill put into the list are still kept.
  for (const std::string& problem : TableText::Fill("areas", *text, list)) {
    Log::Error("Doc/AreaMap: ", problem);
  }
  _areas = std::move(list.areas);
}

std::vector<AreaVO> AreaModel::GetValueByName(std::string_view name) const {
  std::vector<AreaVO> rows;
  for (const AreaVO& row : _areas) {
    if (row.Area == name) rows.push_back(row);
  }
  return rows;
}

}  // namespace cacao
