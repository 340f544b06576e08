// Every reward page asks PluginManager first; with advertisements off (this build) the
// answer must cost next to nothing. Every analytics event is written and flushed at once,
// on the main thread, so its slowest cases are what a player could feel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/GAUtil.h"
#include "game/services/PluginManager.h"
#include "support/AllocCounter.h"

namespace {

using namespace cacao;

// A game on a folder of its own, its time servers on this machine: a bench never goes out.
struct BenchGame {
  BenchGame() {
    char pattern[] = "/tmp/cacao-bench-XXXXXX";
    folder = mkdtemp(pattern);
    std::ofstream(folder / "services.json")
        << R"({"timeServer0": "http://127.0.0.1:9/", "timeServer1": "http://127.0.0.1:9/"})";
    EngineOptions options;
    options.headless = true;
    options.dataFolder = folder;
    engine = std::make_unique<Engine>(options);
    plugins = PluginManager::Instance();
    engine->StepFrames(2);
  }
  ~BenchGame() {
    AnalyticsLog::Current().Close();
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<Engine> engine;
  PluginManager* plugins = nullptr;
};

void ShowRewardsAdWithAdsOff(benchmark::State& state) {
  BenchGame game;
  int granted = 0;
  const PluginManager::BoolCallback callback = [&granted](bool ok) { granted += ok; };
  game.plugins->ShowRewardsAd(callback);
  const auto before = bench::AllocationCount();
  for (auto _ : state) game.plugins->ShowRewardsAd(callback);
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(granted);
}
BENCHMARK(ShowRewardsAdWithAdsOff);

// One design event with a field, appended to events.jsonl and flushed; p50 and p99 of the
// single events, the file rotating at 1 MB along the way as in a long game.
void AnalyticsEventAppendedAndFlushed(benchmark::State& state) {
  BenchGame game;
  const std::optional<ServiceValues> fields = ServiceValues{{"level", 5}};
  std::vector<double> micros;
  micros.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GAUtil::CustomEvent("upgrade_tree:EfficiencyOfWorkers", fields);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}
BENCHMARK(AnalyticsEventAppendedAndFlushed)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
