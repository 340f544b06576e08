#include "game/state/ChainModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "game/state/FactoryLinePace.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/TruckBayPace.h"
#include "game/state/ValueModel.h"

namespace cacao {
namespace {

// The fixed steps a timer of the factory needs to pass `interval`: it adds one step's length
// at a time and fires only once it is past, so the real period is a whole number of steps.
int StepsToPass(float interval, float step) {
  int steps = 0;
  float elapsed = 0.0f;
  do {
    elapsed += step;
    ++steps;
  } while (elapsed <= interval && steps < 100000);
  return steps;
}

// A link whose pace cannot be worked out (a broken table) carries nothing rather than
// poisoning every estimate with a NaN.
float Sane(float rate) { return std::isnan(rate) || rate < 0.0f ? 0.0f : rate; }

struct Links {
  float farmers, forklifts, trucks;
};

// The offline pay's steps 2, 3 and 5, in single precision and in their order of operations.
// The pay reads the speed sheets as percent (a divisor of 100); in play the farmers, forklifts
// and trucks move at (bonus + 1) times their base speed, so the pace they keep takes
// corrections of 1 and a divisor of 1.
Links LinkRates(const ChainInputs& in, const ChainConstants& c, float correction1, float correction2, float correction3,
                float speedDivisor) {
  // The farmers' pick: the tree's recovery when it is longer than picking a load.
  const float quotient = in.CapacityOfForklift / in.EfficiencyOfWorkers;
  const float pick = in.TreeRecovery <= quotient ? quotient : in.TreeRecovery;
  Links links{};
  links.farmers = Sane(in.CapacityOfForklift * static_cast<float>(in.NumberOfWorkers) * correction1 /
                       (pick + c.WorkerLoopTime / (in.WorkerSpeed / speedDivisor + 1.0f)));
  links.forklifts = Sane(in.CapacityOfForklift * static_cast<float>(in.NumberOfFroklifts) * correction2 /
                         (c.FrokliftLoopTime / (in.ForkliftSpeed / speedDivisor + 1.0f)));
  links.trucks = Sane(in.CapacityOfTrucks * static_cast<float>(in.NumberOfTrucks) * correction3 /
                      (c.TruckLoopTime / (in.TruckSpeed / speedDivisor + 1.0f)));
  return links;
}

// The share of a full load the trucks carry on average over the built lines' bays (1 when
// every heap holds a load or more): the trucks' pace in play counts it.
float HeapShare(const ChainInputs& in) {
  if (!(in.CapacityOfTrucks > 0.0f)) return 1.0f;
  const int lines = std::clamp(in.LineCount, 1, 3);
  float loads = 0.0f;
  for (int bay = 0; bay < lines; ++bay) loads += in.TruckLoad(bay);
  return loads / (static_cast<float>(lines) * in.CapacityOfTrucks);
}

}  // namespace

const char* ChainLinkName(ChainLink link) {
  switch (link) {
    case ChainLink::Farmers:
      return "farmers";
    case ChainLink::Forklifts:
      return "forklifts";
    case ChainLink::FactoryLine:
      return "factory_line";
    case ChainLink::Trucks:
      return "trucks";
  }
  return "?";
}

ChainInputs ChainInputs::FromGameValue() {
  ChainInputs in{};
  in.TreeRecovery = GameValue::TreeRecovery;
  in.EfficiencyOfWorkers = GameValue::EfficiencyOfWorkers;
  in.CapacityOfForklift = GameValue::CapacityOfForklift;
  in.WorkerSpeed = GameValue::WorkerSpeed;
  in.ForkliftSpeed = GameValue::ForkliftSpeed;
  in.CapacityOfTrucks = GameValue::CapacityOfTrucks;
  in.TruckSpeed = GameValue::TruckSpeed;
  in.ChocolateUnitPrice = GameValue::ChocolateUnitPrice;
  in.NumberOfWorkers = GameValue::NumberOfWorkers;
  in.NumberOfFroklifts = GameValue::NumberOfFroklifts;
  in.NumberOfTrucks = GameValue::NumberOfTrucks;
  in.LineCount = GameValue::LineCount;
  in.IncomeMultiplier = GameValue::IncomeMultiplier;
  in.HeapCapacity = {GameValue::GoodsCapacity1, GameValue::GoodsCapacity2, GameValue::GoodsCapacity3};
  return in;
}

float ChainInputs::TruckLoad(int bay) const {
  const float heap = HeapCapacity[static_cast<std::size_t>(std::clamp(bay, 0, 2))];
  return heap < CapacityOfTrucks ? heap : CapacityOfTrucks;
}

ChainInputs ChainInputs::WithLevel(std::string_view sheet, int level) const {
  const ValueVO* row = ValueModel::Instance().GetValueByLevel(sheet, level);
  return row == nullptr ? *this : WithValue(sheet, row->Value);
}

ChainInputs ChainInputs::WithValue(std::string_view sheet, float v) const {
  ChainInputs out = *this;
  // Counts are cut toward zero, as the game reads them; only a count sheet's value is one (a
  // price beyond the 32-bit range is no count to cut).
  const auto count = [v] { return static_cast<std::int32_t>(v); };
  if (sheet == "TreeRecovery")
    out.TreeRecovery = v;
  else if (sheet == "EfficiencyOfWorkers")
    out.EfficiencyOfWorkers = v;
  else if (sheet == "CapacityOfForklift")
    out.CapacityOfForklift = v;
  else if (sheet == "WorkerSpeed")
    out.WorkerSpeed = v;
  else if (sheet == "ForkliftSpeed")
    out.ForkliftSpeed = v;
  else if (sheet == "CapacityOfTrucks")
    out.CapacityOfTrucks = v;
  else if (sheet == "TruckSpeed")
    out.TruckSpeed = v;
  else if (sheet == "ChocolateUnitPrice")
    out.ChocolateUnitPrice = v;
  else if (sheet == "NumberOfWorkers")
    out.NumberOfWorkers = count();
  else if (sheet == "NumberOfFroklifts")
    out.NumberOfFroklifts = count();
  else if (sheet == "NumberOfTrucks")
    out.NumberOfTrucks = count();
  else if (sheet == "GoodsCapacity1")
    out.HeapCapacity[0] = v;
  else if (sheet == "GoodsCapacity2") {
    out.HeapCapacity[1] = v;
    // A built third line counts whatever line 2 does.
    if (out.LineCount < 3) out.LineCount = v != 0.0f ? 2 : 1;
  } else if (sheet == "GoodsCapacity3") {
    out.HeapCapacity[2] = v;
    // Line 3 opens only after line 2, so without it the lines in use are at most two.
    out.LineCount = v != 0.0f ? 3 : std::min(out.LineCount, 2);
  }
  return out;
}

ChainConstants ChainConstants::FromTables() {
  ChainConstants c{};
  c.EfficiencyCorrection1 = GloBalModel::Config(GlobalNum::EfficiencyCorrection1);
  c.EfficiencyCorrection2 = GloBalModel::Config(GlobalNum::EfficiencyCorrection2);
  c.EfficiencyCorrection3 = GloBalModel::Config(GlobalNum::EfficiencyCorrection3);
  c.WorkerLoopTime = GloBalModel::Config(GlobalNum::WorkerLoopTime);
  c.FrokliftLoopTime = GloBalModel::Config(GlobalNum::FrokliftLoopTime);
  c.TruckLoopTime = GloBalModel::Config(GlobalNum::TruckLoopTime);
  c.BasicMoveSpeedTruck = GloBalModel::Config(GlobalNum::BasicMoveSpeed__Truck);
  return c;
}

float ChainModel::FactoryLineRate(float capacityOfForklift, std::int32_t lineCount) {
  return FactoryLineRate(capacityOfForklift, lineCount, FactoryLinePace::FirstUnitSeconds());
}

float ChainModel::FactoryLineRate(float capacityOfForklift, std::int32_t lineCount, float firstUnitSeconds) {
  using P = FactoryLinePace;
  const float step = Time::fixedDeltaTime();
  if (!(step > 0.0f)) return 0.0f;
  const int lines = std::clamp(lineCount, 1, 3);
  const float carrierPeriod = static_cast<float>(StepsToPass(P::kCarrierInterval, step)) * step;
  // Chocolates per second the carriers bring to the packers, and packs per second the lines
  // take: the slower of the two sets the pace; a pack is a quarter of a box.
  const float chocolates = static_cast<float>(P::kChocolatesPerHolder) / carrierPeriod;
  const float packs =
      1.0f / (static_cast<float>(StepsToPass(P::kCarrierInterval / static_cast<float>(lines), step)) * step);
  const float goodsPerPack = capacityOfForklift / static_cast<float>(P::kPacksPerUnloading);
  float rate = std::min(chocolates, packs) * goodsPerPack;
  // The dock holds the next unloading until the last one's first chocolates are carried off:
  // one unloading per first unit's way and a carrier's wait, when that is the longer.
  if (firstUnitSeconds > 0.0f) rate = std::min(rate, capacityOfForklift / (firstUnitSeconds + carrierPeriod));
  return Sane(rate);
}

float ChainModel::BaysRate(const ChainInputs& in, float basicMoveSpeedTruck) {
  using B = TruckBayPace;
  const float speed = basicMoveSpeedTruck * (in.TruckSpeed + 1.0f);
  float rate = 0.0f;
  for (int bay = 0; bay < std::clamp(in.LineCount, 1, 3); ++bay) {
    const float way = B::WayIntoBay(static_cast<std::size_t>(bay));
    if (!(way > 0.0f) || !(speed > 0.0f)) return std::numeric_limits<float>::infinity();
    rate += in.TruckLoad(bay) / (way / speed + B::kOpenToLoad + B::kLoadTime);
  }
  return Sane(rate);
}

ChainThroughput ChainModel::Compute(const ChainInputs& inputs) { return Compute(inputs, ChainConstants::FromTables()); }

ChainThroughput ChainModel::Compute(const ChainInputs& in, const ChainConstants& c) {
  ChainThroughput out;
  const Links offline =
      LinkRates(in, c, c.EfficiencyCorrection1, c.EfficiencyCorrection2, c.EfficiencyCorrection3, 100.0f);
  const Links played = LinkRates(in, c, 1.0f, 1.0f, 1.0f, 1.0f);
  out.farmers = offline.farmers;
  out.forklifts = offline.forklifts;
  out.trucks = offline.trucks;
  out.farmersPace = played.farmers;
  out.forkliftsPace = played.forklifts;
  // However many trucks there are, the bays load one each at a time.
  out.baysPace = BaysRate(in, c.BasicMoveSpeedTruck);
  out.trucksPace = std::min(played.trucks * HeapShare(in), out.baysPace);
  out.factoryLine = FactoryLineRate(in.CapacityOfForklift, in.LineCount);

  // The offline pay's combination: forklifts only when strictly slower, trucks also on a tie.
  out.offlineRate = out.farmers;
  if (out.forklifts < out.offlineRate) out.offlineRate = out.forklifts;
  if (out.trucks <= out.offlineRate) out.offlineRate = out.trucks;

  // The chain in play, in the order the cocoa travels, with the same tie rule.
  out.rate = played.farmers;
  out.slowest = ChainLink::Farmers;
  if (played.forklifts < out.rate) {
    out.rate = played.forklifts;
    out.slowest = ChainLink::Forklifts;
  }
  if (out.factoryLine < out.rate) {
    out.rate = out.factoryLine;
    out.slowest = ChainLink::FactoryLine;
  }
  if (out.trucksPace <= out.rate) {
    out.rate = out.trucksPace;
    out.slowest = ChainLink::Trucks;
  }
  if (!std::isfinite(out.rate)) out.rate = 0.0f;
  out.incomePerSecond = Sane(out.rate * in.ChocolateUnitPrice * in.IncomeMultiplier);
  return out;
}

}  // namespace cacao
