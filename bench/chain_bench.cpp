// The whole chain (trees, farmers, forklifts, dock, factory lines, trucks, toll) in the real
// game scene for 10 minutes of game time: simulation cost per 1/60 s frame, how many times
// faster than real time, items in flight, heap allocations per fixed step once warm
// (target 0), the median, 99th percentile and longest frame (a save folding its log into the
// database shows up in the longest) and peak resident memory. Once with every sheet at its top level (the most
// farmers, forklifts and trucks, three lines), once at the first levels of a fresh save.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/production/ProductionReport.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/StateHash.h"
#include "support/AllocCounter.h"
#include "support/TopLevels.h"

namespace cacao {
namespace {

constexpr int kGameScene = 1;
constexpr float kWarmSeconds = 60.0f;
constexpr float kPlaySeconds = 600.0f;

// CACAO_BENCH_PLAY_SECONDS shortens the played span (for a profiler run); CACAO_BENCH_TRACE_ALLOCS
// prints the call stack of every allocation made after warm-up.
float PlaySeconds() {
  const char* text = std::getenv("CACAO_BENCH_PLAY_SECONDS");
  const float seconds = text ? std::strtof(text, nullptr) : 0.0f;
  return seconds > 0.0f ? seconds : kPlaySeconds;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// This thread's processor time: on a shared machine it leaves out the time other work
// held the processor.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The frame time below which `fraction` of the frames fall (1 gives the longest).
double Percentile(std::vector<double> seconds, double fraction) {
  if (seconds.empty()) return 0.0;
  const std::size_t last = seconds.size() - 1;
  const auto at = seconds.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(last));
  std::nth_element(seconds.begin(), at, seconds.end());
  return *at;
}

void PlayChain(benchmark::State& state, bool topLevels) {
  Resources::SetRoot(Resources::DefaultRoot());
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cacao-chain-bench-" + std::to_string(topLevels));
  std::filesystem::remove_all(folder);
  for (auto _ : state) {
    EngineOptions options;
    options.dataFolder = folder;
    options.headless = true;
    options.seed = 1;
    auto engine = std::make_unique<Engine>(options);
    engine->store().SetInt("GuideCount", -1);
    if (topLevels) {
      bench::StoreTopLevels(engine->store());
    }
    engine->store().Save();
    engine->scenes().LoadSceneNow(kGameScene);
    engine->StepSeconds(kWarmSeconds);

    const float playSeconds = PlaySeconds();
    const long frames = static_cast<long>(playSeconds * 60.0f);
    bench::TraceAllocations(std::getenv("CACAO_BENCH_TRACE_ALLOCS") != nullptr);
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    const double fixedBefore = Time::clock().fixedTime;
    std::size_t peakTweens = 0, peakObjects = 0;
    std::vector<double> frameSeconds(static_cast<std::size_t>(frames));
    std::vector<double> frameCpuSeconds(static_cast<std::size_t>(frames));
    const double cpuStart = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; ++f) {
      const auto frameStart = std::chrono::steady_clock::now();
      const double frameCpuStart = ThreadCpuSeconds();
      engine->Step(Engine::kHeadlessFrame);
      frameCpuSeconds[static_cast<std::size_t>(f)] = ThreadCpuSeconds() - frameCpuStart;
      frameSeconds[static_cast<std::size_t>(f)] =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
      if (f % 60 == 0) {
        peakTweens = std::max(peakTweens, TweenManager::Current().runningCount());
        peakObjects = std::max(peakObjects, engine->world().objectCount());
      }
    }
    bench::TraceAllocations(false);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const double fixedSteps = (Time::clock().fixedTime - fixedBefore) / Time::fixedDeltaTime();
    const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
    state.SetIterationTime(wall);
    state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(frames);
    state.counters["x_realtime"] = playSeconds / wall;
    state.counters["cpu_us_per_frame"] = cpu * 1e6 / static_cast<double>(frames);
    state.counters["median_us"] = Percentile(frameSeconds, 0.5) * 1e6;
    state.counters["p99_us"] = Percentile(frameSeconds, 0.99) * 1e6;
    state.counters["longest_ms"] = Percentile(frameSeconds, 1.0) * 1e3;
    // Processor time per frame: a longest frame far above its processor time waited (for the
    // disk, or for a shared machine's other work).
    state.counters["cpu_median_us"] = Percentile(frameCpuSeconds, 0.5) * 1e6;
    state.counters["cpu_p99_us"] = Percentile(frameCpuSeconds, 0.99) * 1e6;
    state.counters["cpu_longest_ms"] = Percentile(frameCpuSeconds, 1.0) * 1e3;
    state.counters["allocs_per_fixed_step"] = static_cast<double>(allocations) / fixedSteps;
    state.counters["tweens_in_flight_peak"] = static_cast<double>(peakTweens);
    state.counters["scene_objects_peak"] = static_cast<double>(peakObjects);
    state.counters["workers"] = GameValue::NumberOfWorkers;
    state.counters["forklifts"] = GameValue::NumberOfFroklifts;
    state.counters["trucks"] = GameValue::NumberOfTrucks;
    state.counters["lines"] = GameValue::LineCount;
    state.counters["unloadings"] = static_cast<double>(ProductionReport::Current().unloadings);
    state.counters["sales"] = static_cast<double>(ProductionReport::Current().sales);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    // The fixed seed's state hash: a change for speed alone leaves it as it was.
    std::fprintf(stderr, "%s state hash %s\n", topLevels ? "top levels" : "first levels", StateHash::Text().c_str());
    engine.reset();
  }
  std::filesystem::remove_all(folder);
}

void BM_ChainTopLevels10Minutes(benchmark::State& state) { PlayChain(state, true); }
void BM_ChainFirstLevels10Minutes(benchmark::State& state) { PlayChain(state, false); }
BENCHMARK(BM_ChainTopLevels10Minutes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainFirstLevels10Minutes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
