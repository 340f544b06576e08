// What the tween layer costs a busy factory: 10,000 tweens running at once, a thousand
// started and killed every frame, and how evenly a speed-based curve is driven.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "support/AllocCounter.h"

namespace cacao {
namespace {

// Gives the fade tweens a colour to drive; they reach it through a getter and a setter lambda.
struct Tint : Component {
  glm::vec4 color{1.0f};
};

std::unique_ptr<Engine> MakeEngine() {
  EngineOptions options;
  options.dataFolder = std::filesystem::temp_directory_path() / "cacao-tween-bench";
  return std::make_unique<Engine>(options);
}

// A winding road of `n` points, like the yard's and the forklifts' authored paths.
std::vector<glm::vec3> Road(int n, float offset) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < n; ++i) {
    // Points lie 4 apart in x, so 30 of them span 0 to 116, while the two waves keep z within -9
    // and 9. The offset shifts the phase and so gives another road of the same kind.
    const float a = static_cast<float>(i) * 0.7f + offset;
    points.push_back({static_cast<float>(i) * 4.0f, 0.0f, 6.0f * std::sin(a) + 3.0f * std::cos(2.3f * a)});
  }
  return points;
}

void StartPath(Transform& t, const std::vector<glm::vec3>& road) {
  // With SpeedBased the 3.0f is units per second, not a duration, so a longer road takes longer.
  // The empty waypoint callback keeps the reporting of waypoints in the measured work.
  Tweens::PathMove(t, road, 3.0f, PathType::CatmullRom)
      .SpeedBased()
      .SetEase(Ease::Linear)
      .SetLookAlongPath()
      .SetLoops(-1, LoopType::Yoyo)
      .OnWaypoint([](int) {});
}

void BM_TenThousandRunningTweens(benchmark::State& state) {
  auto engine = MakeEngine();
  World& world = engine->world();
  std::vector<Transform*> movers;
  std::vector<Tint*> tints;
  for (int i = 0; i < 4000; ++i) {
    GameObject* go = world.Create("Item");
    movers.push_back(&go->transform());
    tints.push_back(go->AddComponent<Tint>());
  }
  const std::vector<glm::vec3> road = Road(30, 0.0f);
  // The four loops add up to the 10,000: 3500 moves, 3000 scales, 3000 fades and 500 paths. Moves
  // take objects 0 to 3499 and paths 3500 to 3999, so no two tweens write the same position;
  // scales and fades share objects with the moves but drive other values.
  for (int i = 0; i < 3500; ++i) {
    Tweens::Move(*movers[static_cast<std::size_t>(i)], {1.0f, 2.0f, 3.0f}, 2.0f).SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < 3000; ++i) {
    Tweens::Scale(*movers[static_cast<std::size_t>(i)], 2.0f, 1.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < 3000; ++i) {
    // The lambdas copy this pointer, so the component has to outlive its endless fade; the vector
    // itself may go.
    Tint* tint = tints[static_cast<std::size_t>(i)];
    Tweens::Fade(
        *tint, [tint] { return tint->color; }, [tint](glm::vec4 c) { tint->color = c; }, 0.0f, 0.8f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 3500; i < 4000; ++i) StartPath(*movers[static_cast<std::size_t>(i)], road);
  engine->StepFrames(120);  // warm: every path has been built
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) engine->Step(Engine::kHeadlessFrame);
  // The difference is taken before the first counter is stored, because adding an entry to
  // state.counters allocates too.
  const double allocs = static_cast<double>(bench::AllocationCount() - before);
  state.counters["allocs_per_frame"] = allocs / static_cast<double>(state.iterations());
  state.counters["tweens"] = static_cast<double>(TweenManager::Current().runningCount());
  // The tween passes alone, without the rest of the engine's frame.
  const std::uint64_t passesBefore = bench::AllocationCount();
  // These 600 rounds run after the timed loop, so they add nothing to the reported time; only
  // their allocations are used.
  for (int i = 0; i < 600; ++i) {
    TweenManager::Current().UpdateGameTime(Engine::kHeadlessFrame);
    TweenManager::Current().UpdateRealTime(Engine::kHeadlessFrame);
  }
  const double passAllocs = static_cast<double>(bench::AllocationCount() - passesBefore);
  state.counters["tween_pass_allocs_per_frame"] = passAllocs / 600.0;
}
BENCHMARK(BM_TenThousandRunningTweens)->Unit(benchmark::kMillisecond);

void BM_StartAndKillThousandTweensPerFrame(benchmark::State& state) {
  auto engine = MakeEngine();
  World& world = engine->world();
  std::vector<Transform*> movers;
  for (int i = 0; i < 1000; ++i) movers.push_back(&world.Create("Item")->transform());
  const std::vector<glm::vec3> road = Road(30, 1.0f);
  int completions = 0;
  auto frame = [&] {
    for (int i = 0; i < 1000; ++i) {
      Transform& t = *movers[static_cast<std::size_t>(i)];
      // Every tenth object gets a path, which makes 100 paths and 900 delayed moves per frame.
      if (i % 10 == 0) {
        StartPath(t, road);
      } else {
        Tweens::Move(t, {1.0f, 0.0f, 0.0f}, 0.5f).SetDelay(0.1f).OnComplete([&completions] { ++completions; });
      }
    }
    engine->Step(Engine::kHeadlessFrame);
    // Killing everything before the next call keeps the load at a thousand tweens; without it the
    // endless paths would pile up, 100 more each frame. With a frame of 1/60 s, a move is still
    // inside its 0.1 s delay when it is killed.
    for (Transform* t : movers) Tweens::Kill(*t);
  };
  for (int i = 0; i < 10; ++i) frame();  // warm: the pool has grown to its size
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) frame();
  const double allocs = static_cast<double>(bench::AllocationCount() - before);
  state.counters["allocs_per_frame"] = allocs / static_cast<double>(state.iterations());
  state.counters["pool"] = static_cast<double>(TweenManager::Current().poolSize());
}
BENCHMARK(BM_StartAndKillThousandTweensPerFrame)->Unit(benchmark::kMillisecond);

// Path movers alone (a yard full of items riding straight conveyor paths at constant speed,
// to and fro): the tween pass per frame divided by the movers, at 1,000 and 10,000 movers.
// The cost per mover should stay flat as the yard grows.
void BM_PathMovers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto engine = MakeEngine();
  World& world = engine->world();
  Transform& yard = world.Create("Yard")->transform();
  // The parent stands away from the origin, so an item's world and local positions differ.
  yard.SetPosition({5.0f, 0.0f, -3.0f});
  for (int i = 0; i < count; ++i) {
    Transform& t = world.Create("Item", &yard)->transform();
    // Lanes repeat after 100 items, so 1,000 movers put ten on each lane. The speeds below cycle
    // through seven values from 2.0 to 2.6.
    const float lane = static_cast<float>(i % 100);
    const std::vector<glm::vec3> belt = {
        {0.0f, 0.0f, lane}, {8.0f, 0.0f, lane}, {8.0f, 2.0f, lane + 4.0f}, {16.0f, 2.0f, lane}};
    Tweens::PathMove(t, belt, 2.0f + static_cast<float>(i % 7) * 0.1f, PathType::Linear)
        .SpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
  }
  engine->StepFrames(2);  // every path has started
  const std::uint64_t before = bench::AllocationCount();
  // Calls the manager directly instead of stepping the engine, so the time covers the tween pass
  // alone.
  for (auto _ : state) TweenManager::Current().UpdateGameTime(Engine::kHeadlessFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  // The rate is mover updates per second, and the inversion turns it into seconds per update. For
  // example, 1,000 iterations with 10,000 movers in 0.5 s give 20 million per second, inverted
  // 0.00000005 s, which the console prints as 50n.
  state.counters["ns_per_mover"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  TweenManager::Current().Clear();
}
BENCHMARK(BM_PathMovers)->ArgName("movers")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The largest frame-to-frame deviation from the asked speed, away from the path's ends,
// as a percentage, for a truck on a winding road at 1/60 s frames.
void BM_CatmullRomSpeedError(benchmark::State& state) {
  const int resolution = static_cast<int>(state.range(0));
  auto engine = MakeEngine();
  const std::vector<glm::vec3> road = Road(30, 0.5f);
  TweenPath reference;
  reference.points() = road;
  // Built from the same points, type and resolution as the truck's path, only to learn how far
  // along the second and the second-last waypoints lie. Steps outside that stretch are not judged.
  reference.Build(PathType::CatmullRom, resolution);
  const float enter = reference.WaypointDistance(1);
  const float leave = reference.WaypointDistance(static_cast<int>(road.size()) - 2);
  const float speed = 6.0f;
  double worst = 0.0;
  for (auto _ : state) {
    Transform& t = engine->world().Create("Truck")->transform();
    // Starting on the first point lets the travelled distance count from the same place as the
    // reference distances.
    t.SetPosition(road.front());
    bool done = false;
    Tweens::PathMove(t, road, speed, PathType::CatmullRom)
        .SpeedBased()
        .SetEase(Ease::Linear)
        .SetResolution(resolution)
        .OnComplete([&done] { done = true; });
    float travelled = 0.0f;
    glm::vec3 last = t.position();
    // The path has no loops, so its completion callback ends this wait. The callback holds a
    // reference to the local flag, which stays in scope until then.
    while (!done) {
      engine->Step(Engine::kHeadlessFrame);
      const float step = glm::length(t.position() - last);
      last = t.position();
      travelled += step;
      // The step that completes the path is left out, since it may cover less than a full frame's
      // distance.
      if (!done && travelled > enter && travelled < leave) {
        // Step length times 60 frames gives the speed seen: a step of 0.105 is 6.3 against the
        // asked 6, an error of 0.05, reported as 5 %.
        worst = std::max(worst, std::fabs(static_cast<double>(step) * 60.0 - speed) / speed);
      }
    }
    engine->world().Destroy(&t.gameObject());
  }
  state.counters["max_speed_error_%"] = worst * 100.0;
}
// The argument is the path resolution. Each iteration drives the whole road, so the count is fixed
// at three, and the reported error is the worst of them all.
BENCHMARK(BM_CatmullRomSpeedError)->Arg(5)->Arg(10)->Arg(20)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cacao

BENCHMARK_MAIN();
