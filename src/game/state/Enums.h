#pragma once
#include <cstdint>
#include <string_view>

namespace cacao {

// The game's enumerations, held together as the tables and the world name them.
class Enums {
 public:
  // The global constants of "Doc/Global". The table names them letter for letter, so the
  // spellings ("Froklift", the double underscores) are part of the table format. `End`
  // stands for a name that matches no constant and is never stored: it comes after the last.
  enum class GlobalNum : std::int32_t {
    GoodsCapacity2Unlock = 0,
    GoodsCapacity3Unlock = 1,
    OfflineReward_MultipleOfTotalOutput = 2,
    OfflineReward_MinTime = 3,
    OfflineReward_MaxTime = 4,
    ADCoins_MultipleOfAmount = 5,
    ADCoins_CDTime = 6,
    EfficiencyCorrection1 = 7,
    EfficiencyCorrection2 = 8,
    EfficiencyCorrection3 = 9,
    WorkerLoopTime = 10,
    FrokliftLoopTime = 11,
    TruckLoopTime = 12,
    BasicMoveSpeed_Worker = 13,
    BasicMoveSpeed__Froklift = 14,
    BasicMoveSpeed__Truck = 15,
    DoubleOutputTime = 16,
    DoubleOutputMaxTime = 17,
    ClickSpeedUpValue = 18,
    ClickSpeedUpTime = 19,
    // Ours, pacing the reward offers: seconds a speed boost's offer stays hidden after its
    // page closed, the same for the double-earnings offer, and seconds of play before an area's
    // row may hold the free-upgrade mark again.
    SpeedUp_CDTime = 20,
    DoubleOutput_CDTime = 21,
    FreeUpgrade_CDTime = 22,
    // Ours, the seasons: a sale of the works gives floor(SeasonBeanScale x (season's sales /
    // SeasonSalesUnit) ^ SeasonBeanPower) golden beans, each adds SeasonBeanBonus to every sale,
    // and the office offers the sale once every area has reached SeasonUnlockStage.
    SeasonBeanScale = 23,
    SeasonSalesUnit = 24,
    SeasonBeanBonus = 25,
    SeasonUnlockStage = 26,
    SeasonBeanPower = 27,
    End = 28,
  };
  static constexpr int kGlobalCount = 28;

  // Which group a speed boost is for.
  enum class SpeedType : std::int32_t { worker = 0, forklift = 1, truck = 2 };
  // What a farmer's next FindTarget call does.
  enum class FarmerState : std::int32_t { findTree = 0, submit = 1, Wait = 2, pick = 3 };
  // What a forklift's next FindTarget call does.
  enum class ForkliftState : std::int32_t { waitFarmer = 0, moveTurn = 1, move = 2, moveBack = 3, wait = 4 };
  // A cocoa tree: full, picked once, picked twice (ripening).
  enum class TreeState : std::int32_t { complete = 0, half = 1, empty = 2 };
  // Declared for the trucks; they run on their own status.
  enum class TruckState : std::int32_t { wait = 0, move = 1, load = 2, back = 3 };

  // The table name of a constant ("" for End).
  static std::string_view GlobalNumName(GlobalNum value);
};

using GlobalNum = Enums::GlobalNum;
using SpeedType = Enums::SpeedType;
using FarmerState = Enums::FarmerState;
using ForkliftState = Enums::ForkliftState;
using TreeState = Enums::TreeState;
using TruckState = Enums::TruckState;

}  // namespace cacao
