// What drawing the game scene costs: draw calls and frame time of the full world at
// 540 x 960 on the off-screen software renderer, with mesh runs instanced and with every
// mesh drawn on its own; building the frame alone; and the ray cast of one tap against
// every collider of the world.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "sdl/GlRenderer.h"
#include "sdl/SdlWindow.h"
#include "support/AllocCounter.h"

namespace {

namespace fs = std::filesystem;
// The same size goes to the Screen, the off-screen window and every frame built, so all three
// agree on the picture's shape.
constexpr int kWidth = 540, kHeight = 960;

// The game scene with a busy day's movers: 10 trucks, 8 forklifts, 16 farmers and 3 clerks.
struct Scene {
  // The process id keeps two runs at the same time out of each other's folder. This member stands
  // before the engine, which is given the path as its data folder.
  fs::path folder = fs::temp_directory_path() / ("cacao-render-bench-" + std::to_string(getpid()));
  std::unique_ptr<cacao::Engine> engine;
  cacao::SdlWindow window;
  cacao::GlRenderer renderer;
  // Stays false when the scene does not load or no off-screen GL can be had. Every benchmark looks
  // at it first and skips with an error instead of timing an empty world.
  bool ready = false;

  Scene() {
    cacao::EngineOptions options;
    options.dataFolder = folder;
    engine = std::make_unique<cacao::Engine>(options);
    cacao::Screen::SetSize(kWidth, kHeight);
    if (!engine->scenes().LoadSceneNow(1)) return;
    AddMovers();
    // The movers go through two frames here, and no benchmark steps the engine afterwards, so all
    // of them measure the same still world.
    engine->StepFrames(2);
    cacao::WindowOptions windowOptions;
    windowOptions.offscreen = true;
    windowOptions.width = kWidth;
    windowOptions.height = kHeight;
    std::string error;
    // The renderer is initialised only once the window exists; `error` holds the message of
    // whichever of the two failed.
    if (!window.Create(windowOptions, error) || !renderer.Init(error)) {
      std::cerr << "render_bench: no off-screen GL: " << error << "\n";
      return;
    }
    ready = true;
  }
  ~Scene() {
    // The engine goes first, while its data folder is still there. The renderer and the window are
    // destroyed after this body, in that order.
    engine.reset();
    fs::remove_all(folder);
  }
  // Sets out `count` copies in a straight row, copy i at first + step * i: the ten trucks run from
  // z = -10 to z = -46. A template that cannot be found adds nothing, because the loop tests `t`
  // as well.
  void Add(const char* path, int count, glm::vec3 first, glm::vec3 step) {
    const cacao::Template* t = cacao::Resources::LoadTemplate(path);
    for (int i = 0; t && i < count; ++i) {
      cacao::GameObject* go = engine->world().Instantiate(*t);
      go->transform().SetPosition(first + step * static_cast<float>(i));
      go->transform().SetLocalScale(glm::vec3(0.7f));
    }
  }
  void AddMovers() {
    Add("FBX/Car/truck", 10, {24, 0, -10}, {0, 0, -4});
    Add("FBX/Car/forklift", 8, {2, 0, 17}, {3, 0, 0});
    Add("FBX/People/farmer", 16, {1, 0, 42}, {2, 0, 1.5f});
    Add("FBX/People/npc", 3, {-14, 0, -8}, {2, 0, 0});
  }
};

// Built on the first call and shared until the program exits, so the load is paid once. Callers
// fetch it before their timed loop, which keeps the load out of the figures.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

void DrawFrames(benchmark::State& state, bool batched) {
  Scene& scene = TheScene();
  if (!scene.ready) {
    state.SkipWithError("no off-screen GL");
    return;
  }
  // One frame object is refilled by every build, so any storage it holds on to can be used again.
  cacao::RenderFrame frame;
  frame.batchMeshDraws = batched;
  auto once = [&] {
    cacao::WorldRenderer::Current().Build(frame, kWidth, kHeight);
    scene.renderer.DrawFrame(frame);
    glFinish();  // the software renderer's work, not only its queue
  };
  for (int i = 0; i < 3; ++i) once();  // warm: uploads, buffers, caches
  // Counted from here so that what the three warm-up frames allocate is left out.
  const auto allocationsBefore = cacao::bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    once();
    ++frames;
  }
  // These figures are shown as the renderer holds them after the last frame; only the allocations
  // are divided by the number of frames.
  const auto stats = scene.renderer.stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = stats.triangles;
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(cacao::bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames)
             : 0;
}

void BM_DrawSceneInstanced(benchmark::State& state) { DrawFrames(state, true); }
void BM_DrawSceneOneDrawPerMesh(benchmark::State& state) { DrawFrames(state, false); }

void BM_BuildFrameOnly(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.ready) {
    state.SkipWithError("no scene");
    return;
  }
  cacao::RenderFrame frame;
  cacao::NullRenderer counter;
  // One build before counting starts, so first-time growth does not show up as allocations per
  // frame.
  cacao::WorldRenderer::Current().Build(frame, kWidth, kHeight);
  const auto allocationsBefore = cacao::bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    cacao::WorldRenderer::Current().Build(frame, kWidth, kHeight);
    // The counting renderer runs inside the timed loop, so its small share belongs to the result;
    // it is what supplies the draw-call figure without any GL work.
    counter.DrawFrame(frame);
    ++frames;
  }
  state.counters["draw_calls"] = counter.stats().drawCalls;
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(cacao::bench::AllocationCount() - allocationsBefore) / static_cast<double>(frames)
             : 0;
}

void BM_TapRaycastAllColliders(benchmark::State& state) {
  Scene& scene = TheScene();
  // Looked up after TheScene(), since the first call there is what loads the world the camera
  // belongs to.
  const cacao::Camera* camera = cacao::Camera::main();
  if (!scene.ready || !camera) {
    state.SkipWithError("no scene");
    return;
  }
  int colliders = 0;
  cacao::BoxCollider::All().ForEach([&](cacao::BoxCollider&) { ++colliders; });
  // The ray is made once, outside the loop, so only the cast is timed. x = 270 is the middle of
  // the 540-wide screen.
  const cacao::Ray ray = camera->ScreenPointToRay({270, 300, 0});
  int hits = 0;
  for (auto _ : state) {
    cacao::RaycastHit hit;
    hits += cacao::Physics::Raycast(ray, hit, 1000.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["colliders"] = colliders;
  // Ray and world do not change between iterations, so this tells whether the time shown is that
  // of a hit or of a miss.
  state.counters["hit"] = hits > 0 ? 1 : 0;
}

// Frames are timed in milliseconds, so a full second at least is asked for to gather enough of
// them.
BENCHMARK(BM_DrawSceneInstanced)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DrawSceneOneDrawPerMesh)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BuildFrameOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapRaycastAllColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
