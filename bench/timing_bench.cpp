// The clock keeper's fixed-step tick (target: under 100 ns) with every boost and the double
// earnings running: once as in play (every 150th tick is the 3-second save, a database
// commit), once before the game scene's timers start (the countdowns alone); and the offline pay of a time away
// (target: under 1 µs): the chain's three links, the cap and the amount from the game values in force.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/timing/OfflineReward.h"
#include "game/timing/TimeManager.h"

namespace cacao {
namespace {

// An engine on a throw-away data folder with nothing in its world but the clock keeper.
class ClockOnly {
 public:
  explicit ClockOnly(bool timersStarted = true) {
    folder_ = std::filesystem::temp_directory_path() / ("cacao-timing-bench-" + std::to_string(getpid()));
    EngineOptions options;
    options.dataFolder = folder_;
    engine_ = std::make_unique<Engine>(options);
    GameValue::LoadValue();
    if (timersStarted)
      TimeManager::Instance().InitTimer();
    else
      TimeManager::Instance();
    engine_->StepFrames(1);  // started
  }
  ~ClockOnly() {
    engine_.reset();
    std::filesystem::remove_all(folder_);
  }
  World& world() { return engine_->world(); }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Engine> engine_;
};

void BM_TimeManagerTick(benchmark::State& state) {
  ClockOnly clock(state.range(0) != 0);
  GameData::SetDoubleEarningsTime(7000.0f);
  for (auto _ : state) {
    GameData::DoubleWorkTime() = GameData::DoubleForkliftTime() = GameData::DoubleTruckTime() = 100.0f;
    if (GameData::DoubleEarningsTime() < 1.0f) GameData::CountDoubleEarningsTime(7000.0f);
    clock.world().RunFixedUpdate();
  }
  benchmark::DoNotOptimize(GameValue::EarningsRatio);
}
BENCHMARK(BM_TimeManagerTick)->ArgName("timers")->Arg(1)->Arg(0);

void BM_OfflineAmount(benchmark::State& state) {
  ClockOnly clock;
  int away = 3600;
  for (auto _ : state) {
    const OfflineReward reward = OfflineReward::For(away);
    benchmark::DoNotOptimize(reward.coinValue);
    away = away == 3600 ? 36000 : 3600;
  }
}
BENCHMARK(BM_OfflineAmount);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
