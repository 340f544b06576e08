// What the localized texts cost: one GetString of an id the table has (target under 100 ns,
// no allocation), and a language switch with every page open, laid out and drawn again
// (target under 5 ms, the first use of a Chinese, Japanese or Korean font included), then
// the allocations of the frames after it (target 0).
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UIOverlay.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/localization/LanguageCodes.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/pages/GlobalGameTip.h"
#include "support/AllocCounter.h"

namespace {

using namespace cacao;

void GetStringOfACachedId(benchmark::State& state) {
  LocalizationControl& control = LocalizationControl::Instance();
  control.UseLanguage(LanguageCodes::German);
  const auto& ids = LocalizationIds::All;
  std::size_t i = 0;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(control.GetString(ids[i]).data());
    i = i + 1 == ids.size() ? 0 : i + 1;
  }
  state.counters["allocs/call"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  control.UseLanguage(LanguageCodes::English);
}
BENCHMARK(GetStringOfACachedId)->Unit(benchmark::kNanosecond);

// The game scene with the main page, every stand-in page stacked open on it and a tip.
struct EveryPageOpen {
  EveryPageOpen() : data(std::filesystem::temp_directory_path() / "cacao-l10n-bench") {
    std::filesystem::remove_all(data);
    EngineOptions options;
    options.dataFolder = data;
    engine = std::make_unique<Engine>(options);
    UISystem::Current().SetScreenSize({1080, 1920});
    engine->scenes().LoadSceneNow(1);
    for (const char* page : {UIType::UpgradePage, UIType::OfflinePage, UIType::SettingPage, UIType::FreeCoinPlane,
                             UIType::SpeedPlane, UIType::DoublePlane}) {
      UIManager::Instance().PushPanel(page);
    }
    GlobalGameTip::ShowNoAdsTip();
    engine->StepFrames(2);  // the texts start and take their language
    Draw();
  }
  ~EveryPageOpen() {
    engine.reset();
    std::filesystem::remove_all(data);
    LocalizationControl::Instance().UseLanguage(LanguageCodes::English);
  }
  void Draw() {
    frame.Clear();
    overlay.Render(renderer, frame);
  }

  std::filesystem::path data;
  std::unique_ptr<Engine> engine;
  NullRenderer renderer;
  RenderFrame frame;
  UIOverlay overlay;
};

constexpr std::array<int, 8> kCycle = {LanguageCodes::Japanese,
                                       LanguageCodes::German,
                                       LanguageCodes::Korean,
                                       LanguageCodes::French,
                                       LanguageCodes::ChineseTraditional,
                                       LanguageCodes::Russian,
                                       LanguageCodes::ChineseSimplified,
                                       LanguageCodes::English};

// A switch and the frame that draws it, with the glyphs of earlier switches in the atlas.
void LanguageSwitchWithEveryPageOpen(benchmark::State& state) {
  EveryPageOpen scene;
  std::size_t i = 0;
  for (int lang : kCycle) {  // every language's glyphs drawn once
    LocalizationControl::Instance().SetLanguage(lang);
    scene.Draw();
  }
  for (auto _ : state) {
    LocalizationControl::Instance().SetLanguage(kCycle[i]);
    scene.Draw();
    i = (i + 1) % kCycle.size();
  }
}
BENCHMARK(LanguageSwitchWithEveryPageOpen)->Unit(benchmark::kMillisecond);

// The same with an empty glyph atlas each time: the switch draws its language's characters
// for the first time (the worst case is the first switch to Chinese, Japanese or Korean).
void LanguageSwitchFirstUseOfItsGlyphs(benchmark::State& state) {
  EveryPageOpen scene;
  FontLibrary& fonts = FontLibrary::Current();
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LocalizationControl::Instance().SetLanguage(LanguageCodes::English);
    scene.Draw();
    fonts.atlas().Clear();
    const int lang = kCycle[i];
    i = (i + 1) % (kCycle.size() - 1);  // every language but English
    state.ResumeTiming();
    LocalizationControl::Instance().SetLanguage(lang);
    scene.Draw();
  }
}
BENCHMARK(LanguageSwitchFirstUseOfItsGlyphs)->Unit(benchmark::kMillisecond);

// The frames after a switch to Japanese: laid out already, they allocate nothing. (The tip
// has gone by then: its end is a one-off of the tip, not of the language.)
void FramesAfterASwitch(benchmark::State& state) {
  EveryPageOpen scene;
  scene.engine->SetDrawHook([&](Engine&) { scene.Draw(); });
  scene.engine->StepSeconds(3.0f);
  LocalizationControl::Instance().SetLanguage(LanguageCodes::Japanese);
  scene.engine->StepFrames(3);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) scene.engine->Step(Engine::kHeadlessFrame);
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(FramesAfterASwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
