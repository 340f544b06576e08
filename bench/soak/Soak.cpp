// The soak: hours of game time headless with every sheet at its top level (the most
// farmers, forklifts and trucks, three lines), as a player who has finished the game and
// leaves it running. Every game minute one CSV row: resident memory, the scene's objects
// and running tweens (the items in flight), the save's size and the cost of a frame (mean,
// median and 99th percentile of that minute's frames); at the end the median and the 99th
// percentile over every frame of the run. Memory and the save should stay flat once the
// first hour has filled every queue.
//
//   soak [--hours H] [--csv FILE] [--data-dir DIR]     (defaults: 8 hours, soak.csv, a temporary folder)
//
// The world clock's time servers are this machine's (as `cacaoworks --offline`).
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/FontLibrary.h"
#include "game/production/ProductionReport.h"
#include "game/services/LaunchCtr.h"
#include "game/services/ServiceSettings.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "support/TopLevels.h"

namespace cacao {
namespace {

constexpr int kGameScene = 1;
constexpr long kFramesPerMinute = 60L * 60L;

struct SoakOptions {
  double hours = 8.0;
  std::filesystem::path csv = "soak.csv";
  std::filesystem::path dataFolder;
};

bool ParseSoakOptions(int argc, char** argv, SoakOptions& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (flag == "--hours") {
      if (!NumberText::ParseWhole(value, out.hours) || !(out.hours > 0.0) || out.hours > 1000.0) return false;
    } else if (flag == "--csv") {
      out.csv = value;
    } else if (flag == "--data-dir") {
      out.dataFolder = value;
    } else {
      return false;
    }
  }
  return true;
}

// Frame costs in whole microseconds, counted into fixed bins so hours of frames cost no
// memory as they go (a growing list would itself show up as growth in the soak).
class FrameCosts {
 public:
  void Add(double micros) {
    const auto bin = static_cast<std::size_t>(std::clamp(micros, 0.0, static_cast<double>(kBins - 1)));
    ++bins_[bin];
    ++count_;
  }
  // The smallest cost that `share` of the frames do not exceed.
  double Percentile(double share) const {
    const auto wanted = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(count_)));
    std::uint64_t seen = 0;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
      seen += bins_[bin];
      if (seen >= wanted && seen > 0) return static_cast<double>(bin);
    }
    return static_cast<double>(kBins - 1);
  }
  void Clear() {
    bins_.fill(0);
    count_ = 0;
  }

 private:
  static constexpr std::size_t kBins = 100000;  // up to a tenth of a second
  std::array<std::uint64_t, kBins> bins_{};
  std::uint64_t count_ = 0;
};

// Figures are written as the game writes numbers: the shortest text that reads back the same.
std::string Figure(double value) { return NumberText::ShortestText(value); }

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::uintmax_t FileBytes(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
  return ec ? 0 : bytes;
}

int Soak(const SoakOptions& soak) {
  // Exactly what `cacaoworks --offline` sets: both time servers on this machine.
  const ParseResult offline = ParseOptions({"--offline"});
  ServiceSettings::SetOverrides(offline.options.settings);

  const bool ownFolder = soak.dataFolder.empty();
  const std::filesystem::path folder =
      ownFolder ? std::filesystem::temp_directory_path() / ("cacao-soak-" + std::to_string(getpid())) : soak.dataFolder;
  if (ownFolder) std::filesystem::remove_all(folder);
  EngineOptions options;
  options.dataFolder = folder;
  options.headless = true;
  options.logToFile = true;
  auto engine = std::make_unique<Engine>(options);
  if (!FontLibrary::Current().Load()) {
    std::cerr << "soak: " << FontLibrary::Current().failure() << "\n";
    return 1;
  }
  SettingsStore& store = engine->store();
  store.SetInt("GuideCount", -1);  // the tutorial is long finished
  bench::StoreTopLevels(store);
  store.Save();
  LaunchCtr::OnGameStart();
  if (!engine->scenes().LoadSceneNow(kGameScene)) {
    std::cerr << "soak: the game scene could not be built (see " << (folder / "cacaoworks.log").string() << ")\n";
    return 1;
  }
  LaunchCtr::RunWithoutLaunchScreen();

  std::ofstream csv(soak.csv);
  csv << "game_minute,rss_mb,scene_objects,tweens_in_flight,save_bytes,wal_bytes,frame_us,frame_p50_us,frame_p99_us,"
         "coins,sales\n";
  auto minuteCosts = std::make_unique<FrameCosts>();
  auto runCosts = std::make_unique<FrameCosts>();
  const std::filesystem::path save = folder / "saves.sqlite";
  const std::filesystem::path wal = folder / "saves.sqlite-wal";
  const long minutes = std::lround(soak.hours * 60.0);
  std::cout << "soak: " << minutes << " game minutes at top levels, a row each minute in " << soak.csv.string()
            << std::endl;
  const auto start = std::chrono::steady_clock::now();
  for (long minute = 1; minute <= minutes; ++minute) {
    minuteCosts->Clear();
    double wall = 0.0;
    for (long f = 0; f < kFramesPerMinute; ++f) {
      const auto before = std::chrono::steady_clock::now();
      engine->Step(Engine::kHeadlessFrame);
      const double micros =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count();
      minuteCosts->Add(micros);
      runCosts->Add(micros);
      wall += micros * 1e-6;
    }
    const std::uintmax_t saveBytes = FileBytes(save);
    const std::uintmax_t walBytes = FileBytes(wal);
    csv << minute << ',' << Figure(ResidentMegabytes()) << ',' << engine->world().objectCount() << ','
        << TweenManager::Current().runningCount() << ',' << saveBytes << ',' << walBytes << ','
        << Figure(wall * 1e6 / static_cast<double>(kFramesPerMinute)) << ',' << Figure(minuteCosts->Percentile(0.5))
        << ',' << Figure(minuteCosts->Percentile(0.99)) << ',' << Figure(GameData::GameCoin()) << ','
        << ProductionReport::Current().sales << '\n'
        << std::flush;
    if (minute == 1) {
      std::cout << "soak: " << GameValue::NumberOfWorkers << " workers, " << GameValue::NumberOfFroklifts
                << " forklifts, " << GameValue::NumberOfTrucks << " trucks, " << GameValue::LineCount << " lines"
                << std::endl;
    }
    if (minute % 60 == 0) {
      std::cout << "soak: hour " << minute / 60 << ", RSS " << Figure(ResidentMegabytes()) << " MB, save "
                << saveBytes + walBytes << " bytes, " << engine->world().objectCount() << " objects" << std::endl;
    }
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "soak: " << Figure(soak.hours) << " h of game time in " << Figure(total)
            << " s of real time; frame cost median " << Figure(runCosts->Percentile(0.5)) << " us, p99 "
            << Figure(runCosts->Percentile(0.99)) << " us" << std::endl;
  engine.reset();
  if (ownFolder) std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace cacao

int main(int argc, char** argv) {
  cacao::SoakOptions options;
  if (!cacao::ParseSoakOptions(argc, argv, options)) {
    std::cerr << "usage: soak [--hours H] [--csv FILE] [--data-dir DIR]\n";
    return 2;
  }
  return cacao::Soak(options);
}
