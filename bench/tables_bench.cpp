// Table reads at the scene entry and on every upgrade-page refresh: all fourteen game values,
// and one sheet lookup with the parsed-sheet cache and with a fresh parse each time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "game/state/GameValue.h"
#include "game/state/ValueModel.h"
#include "support/AllocCounter.h"

namespace {

// An engine on a throw-away data folder, for the store the levels live in.
class BenchEngine {
 public:
  BenchEngine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cacao-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    cacao::EngineOptions options;
    options.dataFolder = folder_;
    engine_ = std::make_unique<cacao::Engine>(options);
  }
  ~BenchEngine() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<cacao::Engine> engine_;
};

void LoadValueAllSheets(benchmark::State& state) {
  BenchEngine engine;
  cacao::GameValue::LoadValue();  // first start: levels written, sheets parsed once
  for (auto _ : state) {
    cacao::GameValue::LoadValue();
    benchmark::DoNotOptimize(cacao::GameValue::LineCount);
  }
}
BENCHMARK(LoadValueAllSheets)->Unit(benchmark::kMicrosecond);

void SheetLookupCached(benchmark::State& state) {
  auto& model = cacao::ValueModel::Instance();
  model.GetValueByLevel("ChocolateUnitPrice", 50);
  for (auto _ : state) benchmark::DoNotOptimize(model.GetValueByLevel("ChocolateUnitPrice", 50));
}
BENCHMARK(SheetLookupCached)->Unit(benchmark::kMicrosecond);

void SheetLookupParsedEachTime(benchmark::State& state) {
  for (auto _ : state) {
    auto rows = cacao::ValueModel::ReadSheet("ChocolateUnitPrice");
    const cacao::ValueVO* found = nullptr;
    for (const auto& row : *rows) {
      if (row.Level == 50) {
        found = &row;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(SheetLookupParsedEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
