#include "game/state/StateReport.h"

#include <string>

#include "engine/Engine.h"
#include "game/core/GameReport.h"
#include "game/state/AreaModel.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"

namespace cacao {
namespace {

const char* const kAreas[] = {"Plantation", "Production", "Office"};

void Coins(GameReport::Figures& figures) {
  if (!Engine::Exists()) return;
  figures.emplace_back("coins", NumUtil::NumToString(GameData::GameCoin()));
}

void Levels(GameReport::Figures& figures) {
  if (!Engine::Exists()) return;
  figures.emplace_back("diamonds", std::to_string(GameData::GameDiam()));
  for (const char* area : kAreas) {
    std::string text = "stage " + std::to_string(GameData::GetLevelValue(area));
    for (const AreaVO& row : AreaModel::Instance().GetValueByName(area)) {
      text += ", " + row.SheetName + " " + std::to_string(GameData::GetLevelValue(row.SheetName));
    }
    figures.emplace_back(area, text);
  }
}

}  // namespace

void StateReport::Register() {
  GameReport::AddProvider("state.coins", Coins, true);
  GameReport::AddProvider("state.levels", Levels, false);
}

void StateReport::Unregister() {
  GameReport::RemoveProvider("state.coins");
  GameReport::RemoveProvider("state.levels");
}

}  // namespace cacao
