/*
 * Feeds the game report with figures read from the live state at the moment the report asks for
 * them. Register hands over four provider functions under fixed names, and Unregister takes them
 * away by the same names, so a provider added to one must be added to the other. The providers
 * keep nothing between calls, and each adds no figure while no engine exists.
 */
#include "game/state/StateReport.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "game/core/GameReport.h"
#include "game/state/AreaModel.h"
#include "game/state/ChainModel.h"
#include "game/state/FloatText.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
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
  // One figure per area, its own level first and then its sheets in the order the area model lists
  // them, for example "stage 2, WorkerSpeed 7, Plantation sheets" being joined by commas.
  for (const char* area : kAreas) {
    std::string text = "stage " + std::to_string(GameData::GetLevelValue(area));
    for (const AreaVO& row : AreaModel::Instance().GetValueByName(area)) {
      text += ", " + row.SheetName + " " + std::to_string(GameData::GetLevelValue(row.SheetName));
    }
    figures.emplace_back(area, text);
  }
}

// The values the world runs on, as loaded from the tables at the saved levels.
void Values(GameReport::Figures& figures) {
  if (!Engine::Exists()) return;
  const auto f = [](float v) { return FloatText::General(v); };
  // Counts are printed as integers and the other values through FloatText, all in one figure.
  figures.emplace_back(
      "values", "workers " + std::to_string(GameValue::NumberOfWorkers) + ", forklifts " +
                    std::to_string(GameValue::NumberOfFroklifts) + ", trucks " +
                    std::to_string(GameValue::NumberOfTrucks) + ", lines " + std::to_string(GameValue::LineCount) +
                    ", forklift load " + f(GameValue::CapacityOfForklift) + ", truck load " +
                    f(GameValue::CapacityOfTrucks) + ", unit price " + f(GameValue::ChocolateUnitPrice) +
                    ", tree recovery " + f(GameValue::TreeRecovery) + " s, heaps " + f(GameValue::GoodsCapacity1) +
                    " / " + f(GameValue::GoodsCapacity2) + " / " + f(GameValue::GoodsCapacity3));
}

// The link's name in the report's words: the chain model's name with spaces ("factory line").
std::string LinkName(ChainLink link) {
  std::string name = ChainLinkName(link);
  // ChainLinkName separates words with underscores, so "factory_line" becomes "factory line".
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

// What the sales earned against what the chain model expects of these levels, so a run shows
// at once when the model and the game drift apart.
void Income(GameReport::Figures& figures) {
  if (!Engine::Exists()) return;
  // The model is computed from the values in force now, while the meter looks back over past
  // sales, so the two can differ for a while after an upgrade.
  const ChainThroughput chain = ChainModel::Compute(ChainInputs::FromGameValue());
  figures.emplace_back("income", NumUtil::NumToString(IncomeMeter::Instance().CoinsPerSecond()) +
                                     " coins/s over the last 2 min of sales, modelled " +
                                     NumUtil::NumToString(chain.incomePerSecond) + " coins/s, slowest link " +
                                     LinkName(chain.slowest));
}

}  // namespace

void StateReport::Register() {
  // The coins alone pass true, which puts them on the live progress line as well as in the
  // summary.
  GameReport::AddProvider("state.coins", Coins, true);
  GameReport::AddProvider("state.levels", Levels, false);
  GameReport::AddProvider("state.values", Values, false);
  GameReport::AddProvider("state.income", Income, false);
}

void StateReport::Unregister() {
  GameReport::RemoveProvider("state.coins");
  GameReport::RemoveProvider("state.levels");
  GameReport::RemoveProvider("state.values");
  GameReport::RemoveProvider("state.income");
}

}  // namespace cacao
