#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/CacheDifference.h"

namespace cacao {

// The values the world reads every frame, derived from the value sheets at the saved levels.
// LoadValue() fills them all when the game scene starts; LoadValue(sheet) refreshes one after a
// level was bought. Before the scene entry they hold 0.
//
// The world objects that must react to a refreshed value (the factory redraws a heap and shows
// its lines, the spawners add farmers, forklifts and trucks) register a reaction for the sheet
// when they start and remove it when they are destroyed; state never calls into the world
// folders itself. Reactions run after the field is set, in registration order.
class GameValue {
 public:
  static inline float TreeRecovery = 0;
  static inline std::int32_t NumberOfWorkers = 0;
  static inline float EfficiencyOfWorkers = 0;
  static inline std::int32_t NumberOfFroklifts = 0;
  static inline float CapacityOfForklift = 0;
  static inline float GoodsCapacity1 = 0;
  static inline float GoodsCapacity2 = 0;
  static inline float GoodsCapacity3 = 0;
  static inline std::int32_t NumberOfTrucks = 0;
  static inline float CapacityOfTrucks = 0;
  static inline float ChocolateUnitPrice = 0;
  static inline float WorkerSpeed = 0;
  static inline float ForkliftSpeed = 0;
  static inline float TruckSpeed = 0;
  static inline float ForkliftSpeedRatio = 0;
  static inline float TruckSpeeRatio = 0;
  static inline float WorkSpeeRatio = 0;
  static inline float EarningsRatio = 0;
  static inline std::int32_t LineCount = 0;
  // What every sale is worth more by, from the golden beans held and the diamond shop's sales
  // bonus (Season::IncomeMultiplier): the trucks' cash-in, the offline pay and every income the
  // game predicts multiply by it.
  static inline float IncomeMultiplier = 1;

  // Every field; levels still at 0 become 1, except the two lines that start unbuilt.
  static void LoadValue();
  // The sheet's field from its stored level, then its reactions; LineCount always.
  static void LoadValue(std::string_view sheet);

  // Every field derived from a sheet, and LineCount, recomputed from the stored levels and the
  // sheets, and IncomeMultiplier from the stored beans: the fields that differ (a level stored
  // without its refresh). The boosts' ratios are
  // the boost clocks' own countdown, not derived from the save, and are not compared.
  static std::vector<CacheDifference> Differences();

  using Reaction = std::function<void()>;
  // Returns an id for RemoveReaction.
  static int AddReaction(std::string_view sheet, Reaction reaction);
  static void RemoveReaction(int id);

 private:
  static bool ReadField(std::string_view sheet);
  static std::int32_t LineCountFor(float capacity2, float capacity3);
  static void ReadStartingAtOne(std::string_view sheet);
  static void UpdateLineCount();
  static void RunReactions(std::string_view sheet);
};

}  // namespace cacao
