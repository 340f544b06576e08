// What the reward fly-in costs: a game frame with 20 coins in the air against the same
// frame without them (target: the coins add under 20 us of simulation), the heap
// allocations of such a frame once the coins' pool and the tweens are warm (target 0), and
// the grant itself that sends 20 coins off. The grant's sound object is removed half a
// second after its clip; that removal is the world's, not the flight's, and shows in the
// frame figure as a few allocations per grant.
#include <benchmark/benchmark.h>

#include "game/production/CollectEffect.h"
#include "support/AllocCounter.h"
#include "support/BenchGame.h"

namespace {

using namespace cacao;
constexpr int kCoins = 20;
constexpr int kWarmFrames = 2 * 60 * 60;
// A flight is over within 1.8 s; a new grant every 60 frames keeps 20 coins in the air.
constexpr int kGrantEvery = 60;
const glm::vec3 kFrom(-200.0f, -300.0f, 0.0f);

struct GameScene : bench::BenchGame {
  GameScene() : BenchGame("cacao-collect-bench") {}
};

// Frames of play, with or without coins kept in the air; grants happen outside the timing.
void Frames(benchmark::State& state, bool coins) {
  GameScene scene;
  int frame = 0;
  const auto grantWhenDue = [&] {
    if (coins && frame % kGrantEvery == 0) CollectEffect::CollectCoin(kFrom, kCoins);
    ++frame;
  };
  for (int i = 0; i < kWarmFrames; ++i) {
    grantWhenDue();
    scene.engine->StepFrames(1);
  }
  std::uint64_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    grantWhenDue();
    state.ResumeTiming();
    const std::uint64_t before = bench::AllocationCount();
    scene.engine->StepFrames(1);
    allocations += bench::AllocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_FrameWith20CoinsInFlight(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_FrameWith20CoinsInFlight)->Unit(benchmark::kMicrosecond);
// The same world with no coins in the air: the difference is what the coins cost.
void BM_FrameWithoutCoins(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_FrameWithoutCoins)->Unit(benchmark::kMicrosecond);

// The grant: 20 pooled coins placed and their flights started (the sound included).
void BM_Grant20Coins(benchmark::State& state) {
  GameScene scene;
  for (int i = 0; i < 10; ++i) {
    CollectEffect::CollectCoin(kFrom, kCoins);
    scene.engine->StepFrames(120);
  }
  std::uint64_t allocations = 0;
  std::int64_t grants = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    CollectEffect::CollectCoin(kFrom, kCoins);
    allocations += bench::AllocationCount() - before;
    ++grants;
    state.PauseTiming();
    scene.engine->StepFrames(120);  // the coins land and go back to the pool
    state.ResumeTiming();
  }
  state.counters["allocs_per_grant"] = grants ? static_cast<double>(allocations) / static_cast<double>(grants) : 0.0;
}
BENCHMARK(BM_Grant20Coins)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
