// What the upgrade pages cost: opening the factory's page with its six rows built and laid
// out (target under 2 ms, the first opening included), a bought level with every live row
// refreshed (target under 200 us), and the heap allocations of a frame while a page stays
// open and the world runs (target 0), apart for frames where the balance changed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UIOverlay.h"
#include "engine/ui/UISystem.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/UIManager.h"
#include "game/state/GameData.h"
#include "game/upgrades/UpgradeItem.h"
#include "game/upgrades/UpgradePage.h"
#include "support/AllocCounter.h"
#include "support/BenchGame.h"

namespace {

using namespace cacao;
using Clock = std::chrono::steady_clock;
constexpr int kWarmFrames = 4 * 60 * 60;

// The game scene, with what draws its interface.
struct GameScene : bench::BenchGame {
  GameScene() : BenchGame("cacao-upgrades-bench") {}
  UpgradePage* Open(const char* area) {
    UpgradePage::OpenForArea(area);
    UISystem::Current().Layout();
    const auto panels = UIManager::Instance().OpenPanels();
    return dynamic_cast<UpgradePage*>(panels.back());
  }
  void Close() {
    UIManager::Instance().PopPanel();
    engine->StepFrames(1);
  }
  void Draw() {
    frame.Clear();
    overlay.Render(renderer, frame);
  }

  NullRenderer renderer;
  RenderFrame frame;
  UIOverlay overlay;
};

void BM_OpenFactoryPage(benchmark::State& state) {
  GameScene scene;
  const auto start = Clock::now();
  scene.Open("Production");  // the first opening reads the row template and lays out new texts
  const double first = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  scene.Close();
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.Open("Production"));
    state.PauseTiming();
    scene.Close();
    state.ResumeTiming();
  }
  state.counters["first_open_us"] = first;
  state.counters["rows"] = 6;
}
BENCHMARK(BM_OpenFactoryPage)->Unit(benchmark::kMicrosecond);

void BM_BuyWithEveryRowRefreshed(benchmark::State& state) {
  GameScene scene;
  UpgradePage* page = scene.Open("Office");
  scene.engine->StepFrames(1);  // the rows start and listen
  UpgradeItem* price = page->Items().front();
  for (auto _ : state) {
    state.PauseTiming();
    GameData::SetLevelValue("ChocolateUnitPrice", 1);
    GameData::SetGameCoin(1e6f);
    price->InitItem();
    scene.engine->StepFrames(1);  // one buy per frame
    state.ResumeTiming();
    price->OnUpdataClicked();
  }
  state.counters["rows"] = static_cast<double>(page->Items().size());
}
BENCHMARK(BM_BuyWithEveryRowRefreshed)->Unit(benchmark::kMicrosecond);

// Coin changes seen: a frame with one redraws the balance and, with a page open, every
// row's buttons and worth line.
int g_coinChanges = 0;
void CountCoinChange(const MessageData*) { ++g_coinChanges; }

void FramesWith(benchmark::State& state, const char* area) {
  GameScene scene;
  if (area) scene.Open(area);
  MessageCenter::Instance().Register(MessageName::ADD_Diam, MessageHandler::Function(&CountCoinChange));
  // Four minutes of play first: the factory's pools fill up over its first loads.
  for (int i = 0; i < kWarmFrames; ++i) {
    scene.engine->StepFrames(1);
    scene.Draw();
  }
  std::uint64_t quietAllocations = 0, coinAllocations = 0;
  std::int64_t quietFrames = 0, coinFrames = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    const int changes = g_coinChanges;
    scene.engine->StepFrames(1);
    scene.Draw();
    const std::uint64_t made = bench::AllocationCount() - before;
    if (g_coinChanges == changes) {
      quietAllocations += made;
      ++quietFrames;
    } else {
      coinAllocations += made;
      ++coinFrames;
    }
  }
  MessageCenter::Instance().Remove(MessageName::ADD_Diam, MessageHandler::Function(&CountCoinChange));
  const auto per = [](std::uint64_t n, std::int64_t frames) {
    return frames > 0 ? static_cast<double>(n) / static_cast<double>(frames) : 0.0;
  };
  state.counters["allocs_per_frame"] = per(quietAllocations + coinAllocations, quietFrames + coinFrames);
  state.counters["allocs_quiet_frame"] = per(quietAllocations, quietFrames);
  state.counters["allocs_coin_frame"] = per(coinAllocations, coinFrames);
  state.counters["coin_frames"] = static_cast<double>(coinFrames);
}

void BM_FrameWithPageOpen(benchmark::State& state) { FramesWith(state, "Production"); }
BENCHMARK(BM_FrameWithPageOpen)->Unit(benchmark::kMicrosecond);
// The same world with the main page alone, for comparison.
void BM_FrameWithoutPage(benchmark::State& state) { FramesWith(state, nullptr); }
BENCHMARK(BM_FrameWithoutPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
