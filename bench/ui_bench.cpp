// What the interface costs per frame: laying out and drawing the main page (into the
// renderer's overlay) with 20 texts that change every frame, the allocations of a warm
// frame (target 0 once glyphs are cached), and the first use of 200 Chinese characters.
#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIOverlay.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "support/AllocCounter.h"

namespace {

using namespace cacao;

// The game scene with its main page, plus a column of 20 counters on the page.
struct MainPageScene {
  MainPageScene() : data(std::filesystem::temp_directory_path() / "cacao-ui-bench") {
    EngineOptions options;
    options.dataFolder = data;
    engine = std::make_unique<Engine>(options);
    UISystem::Current().SetScreenSize({1080, 1920});
    engine->scenes().LoadSceneNow(1);
    MainPage* page = UIManager::Instance().mainPage.get();
    for (int i = 0; i < 20; ++i) {
      GameObject* go = engine->world().Create("Counter", &page->transform(), true);
      auto* rt = go->rectTransform<RectTransform>();
      rt->anchoredPosition = {-300.0f, 700.0f - 70.0f * static_cast<float>(i)};
      rt->sizeDelta = {400, 60};
      Text* t = go->AddComponent<Text>();
      t->fontSize = 40;
      t->text.reserve(32);
      texts.push_back(t);
    }
  }
  ~MainPageScene() {
    engine.reset();
    std::filesystem::remove_all(data);
  }
  // Every counter shows a new number, as a countdown or a balance would.
  void Change(std::uint32_t frameNumber) {
    char buffer[24];
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Nine digits every frame, each counter different.
      const std::uint32_t value =
          100000000u + (frameNumber * 7919u + static_cast<std::uint32_t>(i) * 104729u) % 900000000u;
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
      texts[i]->text.assign(buffer, end);
    }
  }
  void Frame(std::uint32_t n) {
    Change(n);
    frame.Clear();
    overlay.Render(renderer, frame);
  }

  std::filesystem::path data;
  std::unique_ptr<Engine> engine;
  std::vector<Text*> texts;
  NullRenderer renderer;
  RenderFrame frame;
  UIOverlay overlay;
};

void MainPageLayoutAndDraw(benchmark::State& state) {
  MainPageScene scene;
  std::uint32_t n = 0;
  for (int i = 0; i < 120; ++i) scene.Frame(n++);  // every digit is in the atlas now
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    scene.Frame(n++);
    benchmark::DoNotOptimize(scene.frame.overlay().data());
  }
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["overlay items"] = static_cast<double>(scene.frame.overlay().size());
}
BENCHMARK(MainPageLayoutAndDraw)->Unit(benchmark::kMicrosecond);

// A whole engine frame of the game scene with the counters changing, drawn as a window would.
void GameSceneFrameWithInterface(benchmark::State& state) {
  MainPageScene scene;
  std::uint32_t n = 0;
  scene.engine->SetDrawHook([&](Engine&) {
    scene.frame.Clear();
    scene.overlay.Render(scene.renderer, scene.frame);
  });
  for (int i = 0; i < 120; ++i) {
    scene.Change(n++);
    scene.engine->Step(Engine::kHeadlessFrame);
  }
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    scene.Change(n++);
    scene.engine->Step(Engine::kHeadlessFrame);
  }
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(GameSceneFrameWithInterface)->Unit(benchmark::kMicrosecond);

// 200 different common Chinese characters (from U+4E00 on, every 37th), rasterised at 40
// pixels on their first use; the atlas is emptied between runs so each run draws them anew.
void FirstUseOf200ChineseCharacters(benchmark::State& state) {
  MainPageScene scene;  // the fonts are loaded by the page's texts
  FontLibrary& fonts = FontLibrary::Current();
  fonts.Load();
  for (auto _ : state) {
    state.PauseTiming();
    fonts.atlas().Clear();
    state.ResumeTiming();
    for (char32_t i = 0; i < 200; ++i) benchmark::DoNotOptimize(fonts.Glyph(0, 0x4E00 + i * 37, 40).region);
  }
  state.counters["glyphs in cache"] = static_cast<double>(fonts.cachedGlyphCount());
}
BENCHMARK(FirstUseOf200ChineseCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
