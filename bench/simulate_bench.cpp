// The simulator's speed: game hours a real minute, with the greedy player looking twice a
// second, at the first levels of a fresh save and at the top levels (every sheet bought,
// the most farmers, forklifts and trucks, three lines).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/SimulatedPlayer.h"
#include "engine/Engine.h"
#include "engine/store/SettingsStore.h"
#include "support/BenchGame.h"
#include "support/TopLevels.h"

namespace cacao {
namespace {

constexpr long kFramesPerMinute = 60 * 60;
constexpr long kFramesPerLook = 30;

void BM_SimulatedGameMinute(benchmark::State& state) {
  const bool topLevels = state.range(0) != 0;
  bench::BenchGame game("cacao-bench-simulate", [topLevels](SettingsStore& store) {
    if (topLevels) bench::StoreTopLevels(store);
  });
  Engine* engine = game.engine.get();
  engine->StepSeconds(30.0f);  // the world fills up: farmers out, forklifts queued
  SimulatedPlayer player(Strategy::Greedy, false);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (long f = 1; f <= kFramesPerMinute; ++f) {
      engine->Step(Engine::kHeadlessFrame);
      if (f % kFramesPerLook == 0) player.Act(static_cast<double>(f) / 60.0);
    }
  }
  // One game minute an iteration: game minutes a real second are game hours a real minute.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["game_h_per_real_min"] = static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_SimulatedGameMinute)->ArgName("top_levels")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
