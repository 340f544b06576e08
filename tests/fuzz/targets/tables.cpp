// The tables as the game meets them: the first byte picks one of the shipped tables, the
// rest replaces its text; the table check runs over the whole folder, then the game's own
// loaders read the same text. Neither may crash, overflow or read out of bounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/UIInfoList.h"
#include "game/state/AreaModel.h"
#include "game/state/GloBalModel.h"
#include "game/state/NUMModel.h"
#include "game/state/TableCheck.h"
#include "game/state/ValueModel.h"
#include "support/FuzzAssets.h"

namespace {

constexpr std::array<const char*, 4> kOtherTables = {"AreaMap", "Global", "NUM", "UITypeJson"};
constexpr std::size_t kTableCount = cacao::TableCheck::kSheets.size() + kOtherTables.size();

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  cacao::fuzz::QuietLog();
  cacao::fuzz::AssetCopy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t pick = data[0] % kTableCount;
  const std::string name = pick < cacao::TableCheck::kSheets.size()
                               ? cacao::TableCheck::kSheets[pick]
                               : kOtherTables[pick - cacao::TableCheck::kSheets.size()];
  const std::string text(cacao::fuzz::AsText(data + 1, size - 1));
  cacao::fuzz::WriteAsset("Doc/" + name + ".json", text);

  const bool passed = cacao::TableCheck::Run(cacao::fuzz::AssetCopy() / "Doc").ok();

  // The game's loaders read the same file through the resources, as at start. Tables the
  // check passes are tables the game can play: it finds what the check vouched for.
  if (pick < cacao::TableCheck::kSheets.size()) {
    // A model of its own per input: the game's one keeps the rows of every text it has seen.
    cacao::ValueModel values;
    for (int level : {0, 1, 2, 100}) values.GetValueByLevel(name, level);
    const auto rows = cacao::ValueModel::ReadSheet(name);
    if (passed && (rows->empty() || values.GetValueByLevel(name, rows->front().Level) == nullptr)) std::abort();
  } else if (name == "AreaMap") {
    cacao::AreaModel areas;
    for (const char* area : cacao::TableCheck::kAreas) {
      if (passed && areas.GetValueByName(area).empty()) std::abort();
    }
  } else if (name == "Global") {
    cacao::GloBalModel global;
    if (passed && global.Dic().empty()) std::abort();
  } else if (name == "NUM") {
    cacao::NUMModel units;
    int remainder = 0;
    for (int power : {0, 3, 31, 300, 3000}) units.GetUnitByE(power, remainder);
    if (passed && !units.Loaded()) std::abort();
  } else {
    cacao::UIInfoList list;
    cacao::FillFromJsonText(text, list);
  }
  cacao::fuzz::RestoreAsset("Doc/" + name + ".json");
  return 0;
}
