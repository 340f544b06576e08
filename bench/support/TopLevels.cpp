/*
 * Writes one "_Level" entry per value sheet, the highest level among its rows, and one per area,
 * the last stage.
 */
#include "support/TopLevels.h"

#include <algorithm>
#include <string>

#include "engine/store/SettingsStore.h"
#include "game/state/TableCheck.h"
#include "game/state/ValueModel.h"

namespace cacao::bench {
namespace {

int TopLevel(const char* sheet) {
  // Rows may come in any order; an unreadable or empty sheet gives 0.
  int top = 0;
  if (auto rows = ValueModel::ReadSheet(sheet)) {
    for (const auto& row : *rows) top = std::max(top, row.Level);
  }
  return top;
}

}  // namespace

void StoreTopLevels(SettingsStore& store) {
  for (const char* sheet : TableCheck::kSheets) store.SetInt(std::string(sheet) + "_Level", TopLevel(sheet));
  for (const char* area : TableCheck::kAreas) store.SetInt(std::string(area) + "_Level", TableCheck::kLastStage);
}

}  // namespace cacao::bench
