// Taking an item from the factory pool and giving it back, against making and destroying
// the same object; allocations per operation are printed (target 0 for a warm pool).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/serialize/JsonFields.h"
#include "engine/time/Coroutine.h"
#include "game/core/TarnPoolManager.h"
#include "support/AllocCounter.h"

namespace cacao {
namespace {

// Stands for a factory item's behaviour: some fields to copy and a per-frame step.
class BenchItem : public Component {
  CACAO_COMPONENT(BenchItem)

 public:
  float speed = 3.0f;
  int line = 1;
  void Fields(JsonFields& f) override { f("speed", speed)("line", line); }

 protected:
  void Update() override {}
};
CACAO_REGISTER_COMPONENT(BenchItem)

const Template& Chocolate() {
  static const Template chocolate("FBX/Chocolate",
                                  {{"name", "Chocolate"},
                                   {"position", {0.0, 1.0, 0.0}},
                                   {"components", {{{"type", "BenchItem"}, {"speed", 3.0}, {"line", 2}}}}});
  return chocolate;
}

struct PoolScene {
  explicit PoolScene(int idle = 5) : engine(std::make_unique<Engine>(EngineOptions{})) {
    pool = engine->world().Create("TarnPoolManager")->AddComponent<TarnPoolManager>();
    cocoaBox = engine->world().Create("cocoaBox");
    pool->Init(&Chocolate(), idle);
    pool->InitGameObject(5);
    // Copies that have been out for a frame are started; later hand-outs queue no Start.
    GameObject* out[5];
    for (GameObject*& item : out) item = pool->Get(&Chocolate(), 5);
    engine->Step(Engine::kHeadlessFrame);
    for (GameObject* item : out) pool->BackToPool(item);
  }
  std::unique_ptr<Engine> engine;
  TarnPoolManager* pool = nullptr;
  GameObject* cocoaBox = nullptr;
};

// Runs `op` a few times first (lists and child arrays reach their working size), then
// times it and prints the allocations per operation.
template <class Op>
void Measure(benchmark::State& state, Op&& op) {
  for (int i = 0; i < 64; ++i) op();
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) op();
  const double ops = static_cast<double>(state.iterations());
  state.counters["allocs_per_op"] = static_cast<double>(bench::AllocationCount() - before) / ops;
}

void BM_PoolGetAndReturn(benchmark::State& state) {
  PoolScene scene;
  Measure(state, [&] {
    GameObject* item = scene.pool->Get(&Chocolate(), 5);
    item->transform().SetParent(&scene.cocoaBox->transform());
    scene.pool->BackToPool(item);
  });
}
BENCHMARK(BM_PoolGetAndReturn);

// The same with 10 and with 10,000 copies waiting: taking and returning must not cost a
// walk over the idle ones.
void BM_PoolGetAndReturnWithIdle(benchmark::State& state) {
  PoolScene scene(static_cast<int>(state.range(0)));
  Measure(state, [&] {
    GameObject* item = scene.pool->Get(&Chocolate(), 5);
    item->transform().SetParent(&scene.cocoaBox->transform());
    scene.pool->BackToPool(item);
  });
  state.counters["idle"] = static_cast<double>(scene.pool->IdleCount("Chocolate"));
}
BENCHMARK(BM_PoolGetAndReturnWithIdle)->ArgName("idle")->Arg(10)->Arg(10000);

// The chocolate carrier: a holder with two chocolates, emptied back into the pools.
void BM_PoolHolderWithTwoChocolates(benchmark::State& state) {
  PoolScene scene;
  Measure(state, [&] {
    GameObject* holder = scene.pool->GetGameObject();
    holder->transform().SetParent(&scene.cocoaBox->transform());
    for (int k = 0; k < 2; ++k) scene.pool->Get(&Chocolate(), 5)->transform().SetParent(&holder->transform());
    scene.pool->BackToPoolFromParent(holder);
    scene.pool->GameObjectBackToPool(holder);
  });
}
BENCHMARK(BM_PoolHolderWithTwoChocolates);

// The same among 1,000 running step sequences and delayed calls, as in a full game scene:
// switching a copy off must not cost a walk over everybody else's.
class Waiting : public Component {
 public:
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable::Of<Waiting>({{"Later", &Waiting::Later}});
    return &table;
  }
  void Later() {}
  Coroutine Wait() {
    for (;;) co_await WaitForSeconds{1000.0f};
  }
};

void BM_PoolGetAndReturnBeside1000Waits(benchmark::State& state) {
  PoolScene scene;
  for (int i = 0; i < 1000; ++i) {
    auto* w = scene.engine->world().Create("Waiting")->AddComponent<Waiting>();
    w->StartCoroutine(w->Wait());
    w->Invoke("Later", 1000.0f);
  }
  Measure(state, [&] {
    GameObject* item = scene.pool->Get(&Chocolate(), 5);
    item->transform().SetParent(&scene.cocoaBox->transform());
    scene.pool->BackToPool(item);
  });
}
BENCHMARK(BM_PoolGetAndReturnBeside1000Waits);

// A factory-like stream: every frame three chocolates are taken and each is given back
// half a second of game time later, so about ninety are out at any moment.
class Line : public Component {
 public:
  TarnPoolManager* pool = nullptr;
  Transform* box = nullptr;

 protected:
  void Update() override {
    for (int i = 0; i < 3; ++i) {
      GameObject* item = pool->Get(&Chocolate(), 5);
      item->transform().SetParent(box);
      pool->BackToPool(item, 0.5f);
    }
  }
};

void BM_FrameWithPoolTraffic(benchmark::State& state) {
  PoolScene scene;
  Line* line = scene.engine->world().Create("Line")->AddComponent<Line>();
  line->pool = scene.pool;
  line->box = &scene.cocoaBox->transform();
  scene.engine->StepFrames(240);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) scene.engine->Step(Engine::kHeadlessFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(scene.engine->world().objectCount());
}
BENCHMARK(BM_FrameWithPoolTraffic);

void BM_CreateAndDestroy(benchmark::State& state) {
  PoolScene scene;
  World& world = scene.engine->world();
  Measure(state, [&] {
    GameObject* item = world.Instantiate(Chocolate(), &scene.cocoaBox->transform());
    world.DestroyImmediate(item);
    world.ProcessDestroyQueue();  // reclaims the memory, as the end of every frame does
  });
}
BENCHMARK(BM_CreateAndDestroy);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
