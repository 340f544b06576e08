#include "game/timing/FreeCoinOffer.h"

#include <algorithm>

#include "game/state/AreaModel.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/SheetLevel.h"
#include "game/state/ValueModel.h"

namespace cacao {

namespace {
constexpr const char* kProduction = "Production";
constexpr const char* kOffice = "Office";
constexpr const char* kPlantation = "Plantation";
// An area plays stage 1 until its page first stores a stage.
int AreaStage(const char* area) { return std::max(1, GameData::GetLevelValue(area)); }
}  // namespace

float FreeCoinOffer::Current() {
  // Worth the same minutes of income in every season: the beans' bonus raises it as it raises the sales.
  return For(AreaModel::Instance().areas(),
             GloBalModel::Config(GlobalNum::ADCoins_MultipleOfAmount) * GameValue::IncomeMultiplier);
}

float FreeCoinOffer::For(const std::vector<AreaVO>& areas, float multiplier) {
  // Every area's rows count only up to its own stage: a locked row's price is one the player
  // cannot pay yet, and counting it offered a thousand times the balance.
  float value = HighestCost(areas, kProduction, AreaStage(kProduction), 0.0f);
  value = HighestCost(areas, kOffice, AreaStage(kOffice), value);
  value = HighestCost(areas, kPlantation, AreaStage(kPlantation), value);
  return value * multiplier;
}

// Returns the larger of `above` and the best qualifying cost: with 500 passed in and rows costing
// 300 and 800, it returns 800.
float FreeCoinOffer::HighestCost(const std::vector<AreaVO>& areas, const char* area, int maxStage, float above) {
  for (const AreaVO& sheet : areas) {
    if (sheet.Area != area) continue;
    const ValueVO* row = ValueModel::Instance().GetValueByLevel(sheet.SheetName, SheetLevel::Read(sheet.SheetName));
    // A sheet without a row for its stored level is skipped.
    if (row && row->ADCoinEnable == 1 && row->Stage <= maxStage && row->Cost > above) above = row->Cost;
  }
  return above;
}

}  // namespace cacao
