// The simulator's speed: game hours a real minute, with the greedy player looking twice a
// second, at the first levels of a fresh save and at the top levels (every sheet bought,
// the most farmers, forklifts and trucks, three lines).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/SimulatedPlayer.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/FontLibrary.h"
#include "support/TopLevels.h"

namespace cacao {
namespace {

constexpr int kGameScene = 1;
constexpr long kFramesPerMinute = 60 * 60;
constexpr long kFramesPerLook = 30;

void BM_SimulatedGameMinute(benchmark::State& state) {
  const bool topLevels = state.range(0) != 0;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "cacao-bench-simulate";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  std::ofstream(data / "services.json") << R"({"timeServer0": "http://127.0.0.1:9/", "timeServer1": "http://127.0.0.1:9/"})";
  {
    EngineOptions options;
    options.dataFolder = data;
    options.headless = true;
    auto engine = std::make_unique<Engine>(options);
    FontLibrary::Current().Load();
    engine->store().SetInt("GuideCount", -1);
    if (topLevels) bench::StoreTopLevels(engine->store());
    engine->store().Save();
    engine->scenes().LoadSceneNow(kGameScene);
    engine->StepSeconds(30.0f);  // the world fills up: farmers out, forklifts queued
    SimulatedPlayer player(Strategy::Greedy, false);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      for (long f = 1; f <= kFramesPerMinute; ++f) {
        engine->Step(Engine::kHeadlessFrame);
        if (f % kFramesPerLook == 0) player.Act();
      }
    }
    // One game minute an iteration: game minutes a real second are game hours a real minute.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["game_h_per_real_min"] = static_cast<double>(state.iterations()) / wall;
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_SimulatedGameMinute)->ArgName("top_levels")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
