// The soak: hours of game time headless with every sheet at its top level (the most
// farmers, forklifts and trucks, three lines), as a player who has finished the game and
// leaves it running. Every game minute one CSV row: resident memory, the scene's objects
// and running tweens (the items in flight), the save's size and the mean cost of a frame.
// Memory and the save should stay flat once the first hour has filled every queue.
//
//   soak [--hours H] [--csv FILE] [--data-dir DIR]     (defaults: 8 hours, soak.csv, a temporary folder)
//
// The world clock's time servers are this machine's (as `cacaoworks --offline`).
#include <unistd.h>

#include <cmath>
#include <chrono>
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
      char* end = nullptr;
      out.hours = std::strtod(value.c_str(), &end);
      if (end == value.c_str() || *end != '\0' || !(out.hours > 0.0) || out.hours > 1000.0) return false;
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
  csv << "game_minute,rss_mb,scene_objects,tweens_in_flight,save_bytes,wal_bytes,frame_us,coins,sales\n";
  const std::filesystem::path save = folder / "saves.sqlite";
  const std::filesystem::path wal = folder / "saves.sqlite-wal";
  const long minutes = std::lround(soak.hours * 60.0);
  std::cout << "soak: " << minutes << " game minutes at top levels, a row each minute in " << soak.csv.string()
            << std::endl;
  const auto start = std::chrono::steady_clock::now();
  for (long minute = 1; minute <= minutes; ++minute) {
    const auto before = std::chrono::steady_clock::now();
    for (long f = 0; f < kFramesPerMinute; ++f) engine->Step(Engine::kHeadlessFrame);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    const std::uintmax_t saveBytes = FileBytes(save);
    const std::uintmax_t walBytes = FileBytes(wal);
    csv << minute << ',' << ResidentMegabytes() << ',' << engine->world().objectCount() << ','
        << TweenManager::Current().runningCount() << ',' << saveBytes << ',' << walBytes << ','
        << wall * 1e6 / static_cast<double>(kFramesPerMinute) << ',' << GameData::GameCoin() << ','
        << ProductionReport::sales << '\n'
        << std::flush;
    if (minute == 1) {
      std::cout << "soak: " << GameValue::NumberOfWorkers << " workers, " << GameValue::NumberOfFroklifts
                << " forklifts, " << GameValue::NumberOfTrucks << " trucks, " << GameValue::LineCount << " lines"
                << std::endl;
    }
    if (minute % 60 == 0) {
      std::cout << "soak: hour " << minute / 60 << ", RSS " << ResidentMegabytes() << " MB, save " << saveBytes + walBytes
                << " bytes, " << engine->world().objectCount() << " objects" << std::endl;
    }
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "soak: " << soak.hours << " h of game time in " << total << " s of real time" << std::endl;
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
