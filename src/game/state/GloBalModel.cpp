/*
 * Reads the table of global constants into a map and answers lookups by enum value. Loading
 * matches each row's name against the enum names and drops rows that match none. Problems are
 * logged and loading goes on, so a damaged table leaves single constants missing.
 */
#include "game/state/GloBalModel.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/state/TableText.h"

namespace cacao {

GloBalModel::GloBalModel() { Load(Resources::LoadText("Doc/Global")); }

GloBalModel::GloBalModel(const std::optional<std::string>& text) { Load(text); }

void GloBalModel::Load(const std::optional<std::string>& text) {
  _dic.clear();
  if (!text) return;
  GlobalList list;
  for (const std::string& problem : TableText::Fill("values", *text, list)) {
    Log::Error("Doc/Global: ", problem);
  }
  for (GlobalVO& row : list.values) {
    const GlobalNum type = GetGlobalType(row.GlobalParamName);
    if (type == GlobalNum::End) continue;
    // A repeated name keeps its first row; the table check refuses such a table.
    if (!_dic.emplace(type, row).second) Log::Error("Doc/Global: repeated constant ", row.GlobalParamName);
  }
}

GlobalNum GloBalModel::GetGlobalType(std::string_view name) {
  // The match is exact and tries the names in turn; this runs once per row while loading, not at
  // each lookup.
  for (int i = 0; i < Enums::kGlobalCount; ++i) {
    const auto value = static_cast<GlobalNum>(i);
    if (Enums::GlobalNumName(value) == name) return value;
  }
  Log::Error("错误的str ", name);
  return GlobalNum::End;
}

const GlobalVO* GloBalModel::GetGlobalVoByType(GlobalNum type) const {
  auto found = _dic.find(type);
  if (found == _dic.end()) {
    Log::Error("错误的type");
    return nullptr;
  }
  return &found->second;
}

float GloBalModel::Config(GlobalNum type) {
  const GlobalVO* vo = Instance().GetGlobalVoByType(type);
  // A missing constant looks like a real 0 to the caller. Used as an upper limit, as for the
  // double earnings time, it cuts every positive value to 0.
  return vo ? vo->Config : 0.0f;
}

}  // namespace cacao
