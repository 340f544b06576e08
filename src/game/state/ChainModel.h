#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace cacao {

// The links of the chain in the order the cocoa travels them.
enum class ChainLink { Farmers, Forklifts, FactoryLine, Trucks };

// The link's name in the simulator's CSV and report and in the balance generator's chain model
// ("farmers", "forklifts", "factory_line", "trucks"), so the two read side by side.
const char* ChainLinkName(ChainLink link);

// The game values that set each link's pace.
struct ChainInputs {
  float TreeRecovery, EfficiencyOfWorkers, CapacityOfForklift, WorkerSpeed, ForkliftSpeed, CapacityOfTrucks, TruckSpeed,
      ChocolateUnitPrice;
  std::int32_t NumberOfWorkers, NumberOfFroklifts, NumberOfTrucks, LineCount;
  // What the golden beans make every sale worth more by (1 without beans).
  float IncomeMultiplier = 1.0f;
  // What each line's box heap holds at most: a truck takes the whole heap when it holds less
  // than a load, so a small heap cuts every load from its bay. Unset, no heap cuts a load.
  std::array<float, 3> HeapCapacity{kNoHeapLimit, kNoHeapLimit, kNoHeapLimit};
  static constexpr float kNoHeapLimit = std::numeric_limits<float>::infinity();

  // What a truck carries out of bay `bay` (0 to 2): its capacity, or the bay's heap if smaller.
  float TruckLoad(int bay) const;

  // The values in force now.
  static ChainInputs FromGameValue();
  // The same inputs with one sheet's value replaced, as the sheet's row at `level` gives it
  // (a sheet that does not pace the chain, or a level without a row, leaves them as they are).
  ChainInputs WithLevel(std::string_view sheet, int level) const;
  // The same with one sheet's value given (a sheet that does not pace the chain leaves them).
  ChainInputs WithValue(std::string_view sheet, float value) const;
};

// The global constants that correct the links' paces (the loop times the farmers, forklifts
// and trucks need for one round, and the correction of each).
struct ChainConstants {
  float EfficiencyCorrection1, EfficiencyCorrection2, EfficiencyCorrection3;
  float WorkerLoopTime, FrokliftLoopTime, TruckLoopTime;
  // The trucks' base speed, for their way into the loading bays (0: the bays cap nothing).
  float BasicMoveSpeedTruck = 0.0f;

  // From the global-constant table ("Doc/Global"); a missing constant reads as 0.
  static ChainConstants FromTables();
};

// The chain's pace in two views. The offline pay counts the farmers, forklifts and trucks by
// its formula, whose efficiency corrections discount the time away; played, the links run at
// the formula's pace without those corrections, and the factory line at its fixed pace. What a
// level is worth and where the chain is held up are questions about play, so `rate`,
// `slowest` and `incomePerSecond` come from the played paces.
struct ChainThroughput {
  float farmers = 0, forklifts = 0, factoryLine = 0,
        trucks = 0;       // goods per second each link carries, as the offline pay counts it (the line: its fixed pace)
  float offlineRate = 0;  // farmers, forklifts and trucks combined exactly as the offline pay's formula does
  float rate = 0;         // goods per second the whole chain sells in play: its slowest link
  ChainLink slowest = ChainLink::Farmers;
  float incomePerSecond = 0;  // rate × ChocolateUnitPrice × IncomeMultiplier (no boosts, no double earnings)
  float farmersPace = 0, forkliftsPace = 0, trucksPace = 0;  // goods per second each link carries in play
  float baysPace = 0;  // goods per second the built lines' loading bays let the trucks load (infinite when unmeasured)
};

// One model of the chain's pace, read by the upgrade rows (what a level is worth) and by the
// offline pay (where the time away went).
class ChainModel {
 public:
  // With the global constants from the tables.
  static ChainThroughput Compute(const ChainInputs& inputs);
  static ChainThroughput Compute(const ChainInputs& inputs, const ChainConstants& constants);

  // Goods per second the factory line turns out with `lineCount` lines while cocoa keeps
  // coming: its fixed pace (with one line the packers'), or the dock's, which lets an
  // unloading in only once the last one's first chocolates are carried off
  // (FactoryLinePace::FirstUnitSeconds, measured by the factory on its paths) and fewer than
  // an unloading's chocolates wait for the packers; whatever the forklifts bring beyond it
  // waits at the dock.
  static float FactoryLineRate(float capacityOfForklift, std::int32_t lineCount);
  // The same with the first unit `firstUnitSeconds` after an unloading's start (0: the line's
  // own pace, as when cocoa is put on the line past the dock).
  static float FactoryLineRate(float capacityOfForklift, std::int32_t lineCount, float firstUnitSeconds);

  // Goods per second the loading bays of `lineCount` lines let through: each serves one truck
  // at a time, from the queue's head in to its doors closed (TruckBayPace).
  static float BaysRate(const ChainInputs& inputs, float basicMoveSpeedTruck);
};

}  // namespace cacao
