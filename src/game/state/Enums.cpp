/*
 * Turns a global constant into the name the table spells it with, using the enum's number as an
 * index into a fixed list.
 */
#include "game/state/Enums.h"

#include <array>

namespace cacao {

std::string_view Enums::GlobalNumName(GlobalNum value) {
  // The order must follow the GlobalNum values: ADCoins_CDTime is 6 and stands at index 6.
  static constexpr std::array<std::string_view, kGlobalCount> kNames = {
      "GoodsCapacity2Unlock",  "GoodsCapacity3Unlock",  "OfflineReward_MultipleOfTotalOutput",
      "OfflineReward_MinTime", "OfflineReward_MaxTime", "ADCoins_MultipleOfAmount",
      "ADCoins_CDTime",        "EfficiencyCorrection1", "EfficiencyCorrection2",
      "EfficiencyCorrection3", "WorkerLoopTime",        "FrokliftLoopTime",
      "TruckLoopTime",         "BasicMoveSpeed_Worker", "BasicMoveSpeed__Froklift",
      "BasicMoveSpeed__Truck", "DoubleOutputTime",      "DoubleOutputMaxTime",
      "ClickSpeedUpValue",     "ClickSpeedUpTime",      "SpeedUp_CDTime",
      "DoubleOutput_CDTime",   "FreeUpgrade_CDTime",    "SeasonBeanScale",
      "SeasonSalesUnit",       "SeasonBeanBonus",       "SeasonUnlockStage",
      "SeasonBeanPower",
  };
  // A negative value becomes a huge index, so the one comparison below catches both ends; End
  // gives 28, which is not below 28.
  const auto index = static_cast<std::size_t>(value);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace cacao
