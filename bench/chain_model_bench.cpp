// The chain model is read by every upgrade row on each refresh (the payback of its next level)
// and by the offline pay; the income meter is fed by every sale and read by every row.
#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/state/ChainModel.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
#include "support/AllocCounter.h"

namespace {

using cacao::bench::AllocationCount;

void Prepare() {
  cacao::Resources::SetRoot(cacao::Resources::DefaultRoot());
  cacao::GameValue::TreeRecovery = 30;
  cacao::GameValue::EfficiencyOfWorkers = 1;
  cacao::GameValue::CapacityOfForklift = 10;
  cacao::GameValue::CapacityOfTrucks = 20;
  cacao::GameValue::ChocolateUnitPrice = 5;
  cacao::GameValue::NumberOfWorkers = 2;
  cacao::GameValue::NumberOfFroklifts = 1;
  cacao::GameValue::NumberOfTrucks = 1;
  cacao::GameValue::LineCount = 1;
}

void Counted(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void ChainModelCompute(benchmark::State& state) {
  Prepare();
  const cacao::ChainInputs inputs = cacao::ChainInputs::FromGameValue();
  benchmark::DoNotOptimize(cacao::ChainModel::Compute(inputs));  // warm: the constants are read
  const auto before = AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(cacao::ChainModel::Compute(inputs));
  Counted(state, before);
}
BENCHMARK(ChainModelCompute);

// What one row's payback costs: the inputs with its next level, and the model before and after.
void RowPayback(benchmark::State& state) {
  Prepare();
  const cacao::ChainInputs now = cacao::ChainInputs::FromGameValue();
  benchmark::DoNotOptimize(cacao::ChainModel::Compute(now.WithLevel("NumberOfWorkers", 2)));
  const auto before = AllocationCount();
  for (auto _ : state) {
    const float gain = cacao::ChainModel::Compute(now.WithLevel("NumberOfWorkers", 2)).incomePerSecond -
                       cacao::ChainModel::Compute(now).incomePerSecond;
    benchmark::DoNotOptimize(gain);
  }
  Counted(state, before);
}
BENCHMARK(RowPayback);

void IncomeMeterSaleAndRead(benchmark::State& state) {
  cacao::IncomeMeter& meter = cacao::IncomeMeter::Instance();
  meter.Reset();
  const auto before = AllocationCount();
  for (auto _ : state) {
    cacao::Time::clock().time += 0.5;  // a sale every half second of play
    meter.RecordSale(12.5f);
    benchmark::DoNotOptimize(meter.CoinsPerSecond());
  }
  Counted(state, before);
}
BENCHMARK(IncomeMeterSaleAndRead);

}  // namespace

BENCHMARK_MAIN();
