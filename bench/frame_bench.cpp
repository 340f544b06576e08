// One frame of a busy scene, and how many heap allocations a warm frame makes (target 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Scheduler.h"
#include "support/AllocCounter.h"

namespace cacao {
namespace {

constexpr int kCount = 1000;
constexpr int kWarmFrames = 240;

class EmptyUpdate : public Component {
 protected:
  void Update() override {}
};

// A component with a repeating delayed call and a looping step sequence; every call also
// schedules a one-shot call and starts a short sequence, as the factory does for its items.
class Busy : public Component {
 public:
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable::Of<Busy>({{"Tick", &Busy::Tick}, {"Again", &Busy::Again}});
    return &table;
  }
  void Tick() {
    Invoke("Again", 0.25f);
    StartCoroutine(Short());
  }
  void Again() { ++calls; }
  Coroutine Loop(float wait) {
    for (;;) {
      co_await WaitForSeconds{wait};
      co_await WaitForNextFrame{};
    }
  }
  Coroutine Short() { co_await WaitForSeconds{0.1f}; }
  int calls = 0;
};

std::unique_ptr<Engine> MakeEngine() {
  EngineOptions options;
  options.headless = true;
  return std::make_unique<Engine>(options);
}

void RunFrames(benchmark::State& state, Engine& engine) {
  engine.StepFrames(kWarmFrames);
  const std::uint64_t before = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine.Step(Engine::kHeadlessFrame);
    ++frames;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["components"] = static_cast<double>(engine.world().componentCount());
}

void BM_FrameWith1000EmptyUpdates(benchmark::State& state) {
  std::unique_ptr<Engine> engine = MakeEngine();
  for (int i = 0; i < kCount; ++i) engine->world().Create("Item " + std::to_string(i))->AddComponent<EmptyUpdate>();
  RunFrames(state, *engine);
}
BENCHMARK(BM_FrameWith1000EmptyUpdates);

void BM_FrameWith1000DelayedCallsAndCoroutines(benchmark::State& state) {
  std::unique_ptr<Engine> engine = MakeEngine();
  for (int i = 0; i < kCount; ++i) {
    Busy* busy = engine->world().Create("Busy " + std::to_string(i))->AddComponent<Busy>();
    const float spread = static_cast<float>(i % 100) / 100.0f;
    busy->InvokeRepeating("Tick", spread, 0.5f + spread);
    busy->StartCoroutine(busy->Loop(0.05f + spread));
  }
  RunFrames(state, *engine);
  state.counters["pending_calls"] = static_cast<double>(Scheduler::Current().pendingInvokes());
  state.counters["coroutines"] = static_cast<double>(Scheduler::Current().runningCoroutines());
}
BENCHMARK(BM_FrameWith1000DelayedCallsAndCoroutines);

// A pooled item: each time it is handed out it schedules a call and starts a sequence,
// which its switch-off ends again.
class Pooled : public Component {
 public:
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable::Of<Pooled>({{"Arrive", &Pooled::Arrive}});
    return &table;
  }
  void Arrive() { ++arrivals; }
  Coroutine Ride() {
    for (;;) co_await WaitForNextFrame{};
  }
  int arrivals = 0;

 protected:
  void OnEnable() override {
    Invoke("Arrive", 0.5f);
    StartCoroutine(Ride());
  }
  void OnDisable() override { CancelInvoke(); }
};

// Switches a tenth of the items off and on again every frame, as the pools do.
class PoolChurn : public Component {
 public:
  std::vector<GameObject*> items;

 protected:
  void Update() override {
    for (std::size_t i = next_; i < items.size(); i += 10) {
      items[i]->SetActive(false);
      items[i]->SetActive(true);
    }
    next_ = (next_ + 1) % 10;
  }

 private:
  std::size_t next_ = 0;
};

void BM_FrameWith1000PooledItemsSwitchingOffAndOn(benchmark::State& state) {
  std::unique_ptr<Engine> engine = MakeEngine();
  PoolChurn* churn = engine->world().Create("Pool")->AddComponent<PoolChurn>();
  for (int i = 0; i < kCount; ++i) {
    GameObject* item = engine->world().Create("Item " + std::to_string(i));
    item->AddComponent<Pooled>();
    churn->items.push_back(item);
  }
  RunFrames(state, *engine);
  state.counters["coroutines"] = static_cast<double>(Scheduler::Current().runningCoroutines());
}
BENCHMARK(BM_FrameWith1000PooledItemsSwitchingOffAndOn);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
