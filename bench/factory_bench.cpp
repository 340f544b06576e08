// The factory and the truck yard at the tables' top levels: three lines, heaps full, the
// largest truck count, and the dock kept busy by stand-in forklifts, for 10 minutes of game
// time. Prints the simulation cost per 1/60 s frame, the items in flight and the heap
// allocations per fixed step once warm (target 0), with the steps that write the save
// (every box and every load saves a heap amount, every sale the coins) counted apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/production/FactoryScript.h"
#include "game/production/ProductionReport.h"
#include "game/production/TruckParents.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/ValueModel.h"
#include "support/AllocCounter.h"
#include "support/DockFeeder.h"

namespace cacao {
namespace {

constexpr float kWarmSeconds = 120.0f;
constexpr float kMeasuredSeconds = 600.0f;
constexpr int kForklifts = 6;

// Each name is the key for both the level lookup in TopLevel and the stored level, so it has to
// match the table's spelling exactly, "NumberOfFroklifts" included.
const char* const kSheets[] = {"TreeRecovery",       "NumberOfWorkers",  "EfficiencyOfWorkers", "NumberOfFroklifts",
                               "CapacityOfForklift", "GoodsCapacity1",   "GoodsCapacity2",      "GoodsCapacity3",
                               "NumberOfTrucks",     "CapacityOfTrucks", "ChocolateUnitPrice",  "WorkerSpeed",
                               "ForkliftSpeed",      "TruckSpeed"};

// Climbs from level 1 until the lookup of the next level comes back false: with levels 1 to 5 in a
// sheet it returns 5. Level 1 itself is not checked, so a sheet with no level 2 gives 1, and a gap
// in the levels ends the climb.
int TopLevel(const char* sheet) {
  int level = 1;
  while (ValueModel::Instance().GetValueByLevel(sheet, level + 1)) ++level;
  return level;
}

// The order matters: the engine exists before levels are stored, the levels are stored before
// LoadValue, and both come before the templates are instantiated, so the objects start with
// top-level values.
std::unique_ptr<Engine> MakeTopLevelGame(const std::filesystem::path& folder) {
  EngineOptions options;
  options.dataFolder = folder;
  options.headless = true;
  options.resetSave = true;
  auto engine = std::make_unique<Engine>(options);
  for (const char* sheet : kSheets) GameData::SetLevelValue(sheet, TopLevel(sheet));
  GameValue::LoadValue();
  for (const char* path :
       {"World/PoolManager", "World/Factory", "World/FactoryDock", "World/TruckYard", "World/TruckParents"}) {
    engine->world().Instantiate(*Resources::LoadTemplate(path));
  }
  GameObject* feeders = engine->world().Create("Feeders");
  for (int k = 0; k < kForklifts; ++k) {
    auto* feeder = feeders->AddComponent<DockFeeder>();
    // Feeders 0 to 3 serve lane 1, and 4 and 5 serve lane 2.
    feeder->lane = k < 4 ? 1 : 2;
    // First arrivals are staggered one second apart, from 0.5 s for feeder 0 to 5.5 s for feeder
    // 5, so the feeders don't all start at once.
    feeder->firstArrival = 0.5f + static_cast<float>(k);
    feeder->interval = 20.0f;
  }
  engine->StepFrames(1);
  // Heaps are numbered from 1. The call goes through FactoryScript::Instance, so the factory must
  // be in the world by now.
  for (int n = 1; n <= 3; ++n) FactoryScript::Instance->SetBoxHeapCapacity(n, FactoryScript::GoodsCapacity(n));
  return engine;
}

void BM_FactoryAndYardTenMinutes(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cacao-factory-bench";
  std::unique_ptr<Engine> engine = MakeTopLevelGame(folder);
  engine->StepSeconds(kWarmSeconds);
  // 600 s at 60 frames a second gives 36000 frames.
  const long frames = static_cast<long>(kMeasuredSeconds * 60.0f);
  double seconds = 0.0;
  std::uint64_t allocations = 0, quietAllocations = 0;
  long quietSteps = 0, busySteps = 0, maxItems = 0;
  double items = 0.0;
  // Held by reference because the loop compares its counts before and after each step; the
  // baselines below take the warm-up's share off the printed totals.
  const ProductionReport& report = ProductionReport::Current();
  const long sales0 = report.sales, loads0 = report.loads, boxes0 = report.boxesLanded;
  for (auto _ : state) {
    for (long f = 0; f < frames; ++f) {
      const long saves = report.sales + report.loads + report.boxesLanded;
      const std::uint64_t before = bench::AllocationCount();
      // The clock and the allocation count bracket the step alone, which keeps this loop's own
      // bookkeeping out of both figures.
      const auto start = std::chrono::steady_clock::now();
      engine->Step(Engine::kHeadlessFrame);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const std::uint64_t made = bench::AllocationCount() - before;
      allocations += made;
      // An unchanged sum means no sale, load or landed box in this frame. The quiet and busy
      // "steps" are frames, not fixed steps.
      if (report.sales + report.loads + report.boxesLanded == saves) {
        quietAllocations += made;
        ++quietSteps;
      } else {
        ++busySteps;
      }
      // Sampled once after each frame, so a peak that comes and goes within a step is not seen.
      const long flying = FactoryScript::Instance->itemsInFlight();
      items += static_cast<double>(flying);
      maxItems = std::max(maxItems, flying);
    }
  }
  // Assumes a fixed step of 0.02 s: 30000 fixed steps against 36000 frames, so the per-step and
  // per-frame figures have different divisors.
  const double fixedSteps = kMeasuredSeconds / 0.02;
  state.counters["us_per_frame"] = 1e6 * seconds / static_cast<double>(frames);
  state.counters["items_in_flight_avg"] = items / static_cast<double>(frames);
  state.counters["items_in_flight_max"] = static_cast<double>(maxItems);
  state.counters["allocs_per_fixed_step"] = static_cast<double>(allocations) / fixedSteps;
  state.counters["allocs_per_frame_without_saves"] =
      quietSteps ? static_cast<double>(quietAllocations) / static_cast<double>(quietSteps) : 0.0;
  state.counters["frames_with_saves"] = static_cast<double>(busySteps);
  state.counters["trucks"] = static_cast<double>(TruckParents::Instance->TruckCount());
  state.counters["sales"] = static_cast<double>(report.sales - sales0);
  state.counters["loads"] = static_cast<double>(report.loads - loads0);
  state.counters["boxes"] = static_cast<double>(report.boxesLanded - boxes0);
  state.counters["objects"] = static_cast<double>(engine->world().objectCount());
  // The engine goes before its data folder, and only after the counters above have read the world
  // and the truck count.
  engine.reset();
  std::filesystem::remove_all(folder);
}
// Must stay at one iteration: the totals add up over iterations, while the divisors cover a single
// ten-minute run.
BENCHMARK(BM_FactoryAndYardTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
