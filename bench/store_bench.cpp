// How long one coin change costs the game: set one key and save, on a store of ~200 keys, against
// a text save file of the same keys rewritten and fsynced on every change.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "support/AllocCounter.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kKeys = 200;

// Results of one benchmark in microseconds. `saves` staying 0 means that the benchmark never
// finished a run, which main() checks.
struct Figures {
  double p50 = 0, p99 = 0, p999 = 0, max = 0;
  long long saves = 0;
};
// Filled by the two save benchmarks and read by main() once all have run, for the table that sets
// them side by side.
Figures storeFigures, textFigures;

// Every benchmark in the process gets the same folder, so each one removes it at its end and the
// next starts from an empty one.
fs::path BenchFolder() {
  const fs::path folder = fs::temp_directory_path() / ("cacao-store-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  return folder;
}

std::string KeyName(int i) { return "Sheet" + std::to_string(i) + "_Level"; }

// Per-save times in microseconds, sorted on the way out.
class SaveTimes {
 public:
  // Room for every time is reserved up front; otherwise the list would grow inside the measured
  // loop and its allocations would be counted as the store's.
  explicit SaveTimes(std::size_t expected) { times_.reserve(expected); }
  void Add(Clock::duration d) { times_.push_back(std::chrono::duration<double, std::micro>(d).count()); }
  // Sorts the times in place and picks percentiles by index, so at least one time must have been
  // added. With 20000 saves, p50 is entry 10000, p99 entry 19800 and p99.9 entry 19980. With only
  // 200, p99.9 is entry 199, the same as the maximum.
  Figures Summarise(benchmark::State& state) {
    std::sort(times_.begin(), times_.end());
    Figures f;
    f.saves = static_cast<long long>(times_.size());
    f.p50 = times_[times_.size() / 2];
    f.p99 = times_[std::min(times_.size() - 1, times_.size() * 99 / 100)];
    f.p999 = times_[std::min(times_.size() - 1, times_.size() * 999 / 1000)];
    f.max = times_.back();
    state.counters["p50_us"] = f.p50;
    state.counters["p99_us"] = f.p99;
    state.counters["p999_us"] = f.p999;
    state.counters["max_us"] = f.max;
    return f;
  }

 private:
  std::vector<double> times_;
};

// Mixes the three value types by i % 3: key 0 is an int, key 1 a float, key 2 a string.
// BM_StoreGet relies on this when it reads Sheet99_Level as an int, as 99 % 3 is 0.
void FillStore(cacao::SettingsStore& store) {
  for (int i = 0; i < kKeys; ++i) {
    if (i % 3 == 0) store.SetInt(KeyName(i), i);
    if (i % 3 == 1) store.SetFloat(KeyName(i), static_cast<float>(i) * 1.5f);
    if (i % 3 == 2) store.SetString(KeyName(i), "ProductionSpeed" + std::to_string(i));
  }
  // Saved here so that the first timed save does not carry all 200 keys.
  store.Save();
}

void BM_StoreSetOneKeyAndSave(benchmark::State& state) {
  const fs::path folder = BenchFolder();
  auto store = cacao::SettingsStore::Open(folder / "prefs.db");
  FillStore(*store);
  SaveTimes times(static_cast<std::size_t>(state.max_iterations));
  float coins = 300.0f;
  bool allSaved = true;
  const std::uint64_t allocationsBefore = cacao::bench::AllocationCount();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    // The value rises by one each time (301, 302, ...), so every save has a real change to write.
    store->SetFloat("GameCoin", coins += 1.0f);
    // Save() stands on the left so that it still runs after an earlier failure; the other way
    // round, `&&` would skip it and the remaining times would be of nothing.
    allSaved = store->Save() && allSaved;
    times.Add(Clock::now() - start);
  }
  // Taken before the summary, whose counters may allocate on their own account.
  const std::uint64_t allocations = cacao::bench::AllocationCount() - allocationsBefore;
  storeFigures = times.Summarise(state);
  state.counters["cxx_allocs_per_save"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  if (!allSaved) state.SkipWithError("a save failed");
  // The store is closed before the folder holding its database is removed.
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_StoreSetOneKeyAndSave)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// What a text save file must do for the same guarantee: write every key again and fsync.
void BM_TextFileRewriteAndFsync(benchmark::State& state) {
  const fs::path folder = BenchFolder();
  const fs::path file = folder / "prefs.txt";
  std::vector<std::string> values;
  for (int i = 0; i < kKeys; ++i) values.push_back("ProductionSpeed" + std::to_string(i));
  // The slot after the sheet keys, index 200, belongs to GameCoin; the loop below therefore runs
  // to i <= kKeys and writes 201 lines.
  values.push_back("300");
  std::string text;
  text.reserve(16384);
  SaveTimes times(static_cast<std::size_t>(state.max_iterations));
  float coins = 300.0f;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    values.back() = std::to_string(coins += 1.0f);
    // Clearing keeps the reserved 16384 bytes, which hold the whole text, so building it does not
    // grow the string.
    text.clear();
    for (int i = 0; i <= kKeys; ++i) {
      text += i < kKeys ? KeyName(i) : "GameCoin";
      text += '=';
      text += values[static_cast<std::size_t>(i)];
      text += '\n';
    }
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Each step runs only if the one before succeeded, and a short write counts as a failure.
    const bool ok =
        fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    if (fd >= 0) close(fd);
    times.Add(Clock::now() - start);
    if (!ok) state.SkipWithError("text save failed");
  }
  textFigures = times.Summarise(state);
  fs::remove_all(folder);
}
BENCHMARK(BM_TextFileRewriteAndFsync)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Reading a key the game saved: the figure to watch is allocations (the target is none).
void BM_StoreGet(benchmark::State& state) {
  const fs::path folder = BenchFolder();
  auto store = cacao::SettingsStore::Open(folder / "prefs.db");
  FillStore(*store);
  // Set after the fill, so the float lookup below finds its key and does not fall back to the
  // default.
  store->SetFloat("GameCoin", 300.0f);
  const std::uint64_t before = cacao::bench::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetFloat("GameCoin", 300.0f));
    benchmark::DoNotOptimize(store->GetInt("Sheet99_Level"));
    // FillStore never writes this key, so a lookup that misses is measured too.
    benchmark::DoNotOptimize(store->HasKey("FreeUpGradeOffice"));
  }
  state.counters["cxx_allocs_per_read"] =
      static_cast<double>(cacao::bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_StoreGet);

// The play copy every 10 minutes, with the folder as full as it gets (each kind at its keep):
// the copy, its record, the rename and the pruning, all on the game's thread today.
Figures backupFigures;
void BM_PlayBackup(benchmark::State& state) {
  const fs::path folder = BenchFolder();
  auto store = cacao::SettingsStore::Open(folder / "prefs.db");
  FillStore(*store);
  cacao::SaveBackups backups(*store, folder / cacao::SaveBackups::kFolderName);
  // Fills the folder with the other kinds before timing, so each timed copy works beside their
  // files.
  for (auto kind :
       {cacao::SaveBackups::Kind::Start, cacao::SaveBackups::Kind::Daily, cacao::SaveBackups::Kind::Player}) {
    for (int i = 0; i < cacao::SaveBackups::kKeptPerKind; ++i) backups.MakeNow(kind);
  }
  SaveTimes times(static_cast<std::size_t>(state.max_iterations));
  bool allMade = true;
  for (auto _ : state) {
    store->SetFloat("GameCoin", 1.0f + static_cast<float>(state.iterations()));
    store->Save();
    // The clock starts after the coin change is saved, so the percentiles cover the copy alone.
    const Clock::time_point start = Clock::now();
    allMade = backups.MakeNow(cacao::SaveBackups::Kind::Play).has_value() && allMade;
    times.Add(Clock::now() - start);
  }
  backupFigures = times.Summarise(state);
  if (!allMade) state.SkipWithError("a copy failed");
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_PlayBackup)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN() because the comparison table has to be printed after the
// benchmarks have run.
int main(int argc, char** argv) {
  cacao::Log::SetStderrLevel(cacao::LogLevel::Warning);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // With a filter on the command line one side may not have run; there is then nothing to compare,
  // and the ratios below would divide by zero.
  if (storeFigures.saves == 0 || textFigures.saves == 0) return 0;
  std::printf("\n%-30s %9s %9s %9s %9s %7s\n", "one key changed, then saved", "p50 us", "p99 us", "p99.9 us", "max us",
              "saves");
  for (const auto& [name, f] :
       {std::pair{"SQLite store (WAL, NORMAL)", storeFigures}, std::pair{"text file rewrite + fsync", textFigures}}) {
    std::printf("%-30s %9.2f %9.2f %9.1f %9.1f %7lld\n", name, f.p50, f.p99, f.p999, f.max, f.saves);
  }
  // Text time over store time: 500 us against 20 us would print 25.0x, and a figure below 1 would
  // mean that the text file was faster.
  std::printf("%-30s %8.1fx %8.1fx %8.1fx\n", "store faster by", textFigures.p50 / storeFigures.p50,
              textFigures.p99 / storeFigures.p99, textFigures.p999 / storeFigures.p999);
  // The store's p99.9 and max are its checkpoints: about every 1000 saves the log is folded into the
  // database with an fsync.
  return 0;
}
