// Cacao Works: picks how to run (window, headless, screenshot, table check) from the
// command line and starts the game scene.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/BackupCommands.h"
#include "app/EndState.h"
#include "app/ExitStatus.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/ScreenTaps.h"
#include "app/SimulationRunner.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/StopSignal.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/FontLibrary.h"
#include "game/core/AssetCheck.h"
#include "game/core/UIManager.h"
#include "game/localization/LanguageAtStart.h"
#include "game/localization/LocalizationCheck.h"
#include "game/pages/MainPage.h"
#include "game/scenes/CacheCheck.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/LaunchCtr.h"
#include "game/services/ServiceSettings.h"
#include "game/state/SaveProgress.h"
#include "game/state/StoreKeys.h"
#include "game/state/TableCheck.h"
#include "game/tutorial/GuideData.h"
#include "game/upgrades/UpgradePage.h"
#include "sdl/SdlApp.h"
#include "sdl/audio/SdlMixerAudioBackend.h"

namespace {

constexpr int kLaunchScene = 0;
constexpr int kGameScene = 1;
// However slow the services, a run without a window gives up on them after this long.
constexpr float kLongestLaunch = 90.0f;

// --skip-tutorial: a run that cannot tap (tests, pictures, the headless fallback) starts as a
// returning player, with the tutorial behind it.
void SkipTutorial() { cacao::GuideData::GuideOver(); }

// The developer's --open-page: the area's page as a tap on its building opens it, with a
// second for the camera's flight and the page to settle.
void OpenPage(cacao::Engine& engine, const std::string& area) {
  if (area.empty()) return;
  if (area == "Settings") {
    cacao::MainPage* page = cacao::UIManager::Instance().mainPage.get();
    if (page) page->SetClicked();  // as the gear's tap opens it
  } else {
    cacao::UpgradePage::OpenForArea(area);
  }
  engine.StepSeconds(1.0f);
}

// Prints what the check found; true when the tables can carry a whole game.
bool ReportTables(const cacao::TableCheckResult& result, const std::filesystem::path& folder, std::ostream& out) {
  for (const std::string& message : result.messages) out << message << "\n";
  out << "tables in " << folder.string() << ": "
      << (result.ok() ? "sound" : std::to_string(result.messages.size()) + " problem(s)") << "\n";
  return result.ok();
}

// The numbers' tables and the localization table, in one report.
cacao::TableCheckResult CheckAllTables(const std::filesystem::path& folder) {
  cacao::TableCheckResult result = cacao::TableCheck::Run(folder);
  for (std::string& message : cacao::LocalizationCheck::Run(folder).messages)
    result.messages.push_back(std::move(message));
  return result;
}

int CheckTables(const cacao::Options& options) {
  const std::filesystem::path folder = options.tablesFolder.value_or(cacao::TableCheck::DefaultDocDir());
  return ReportTables(CheckAllTables(folder), folder, std::cout) ? 0 : 1;
}

// Every template the scenes and the code will build; true when all are there and read.
bool ReportAssets(std::ostream& out) {
  const std::vector<std::string> problems = cacao::AssetCheck::Run();
  for (const std::string& problem : problems) out << problem << "\n";
  out << "templates in " << cacao::Resources::root().string() << ": "
      << (problems.empty() ? "sound" : std::to_string(problems.size()) + " problem(s)") << "\n";
  return problems.empty();
}

// --check-assets: the tables, the interface atlas and every template, in one report.
int CheckAssets() {
  const std::filesystem::path tables = cacao::TableCheck::DefaultDocDir();
  const bool tablesSound = ReportTables(CheckAllTables(tables), tables, std::cout);
  const bool templatesSound = ReportAssets(std::cout);
  return tablesSound && templatesSound ? 0 : 1;
}

// The window's sound device opens before the first scene: a backend installed later ends
// every voice of the silent one, the tune the game scene's entry started among them.
void OpenSoundDevice() { cacao::AudioSystem::Current().SetBackend(cacao::SdlMixerAudioBackend::OpenOrSilent()); }

// The window with sound (the device opened before the scenes, or silence without one). A
// session recorded or replayed plays at fixed frames, as its headless replay will.
int PlayInWindow(cacao::Engine& engine, bool fixedFrames) {
  cacao::WindowOptions window;
  window.fixedFrames = fixedFrames;
  const int status = cacao::RunWindowed(engine, window);
  // The mixer closes before the process ends, while SDL is still there.
  cacao::AudioSystem::Current().SetBackend(nullptr);
  return status;
}

std::filesystem::path DataFolderOf(const cacao::Options& options) {
  return options.dataFolder.empty() ? cacao::DefaultDataFolder() : options.dataFolder;
}

int PrintEvents(const cacao::Options& options) {
  const std::filesystem::path folder = DataFolderOf(options);
  const auto events = cacao::AnalyticsLog::ReadLast(folder, static_cast<std::size_t>(options.eventCount));
  if (events.empty()) {
    std::cout << "no analytics events in " << (folder / cacao::AnalyticsLog::kFileName).string() << "\n";
    return 0;
  }
  std::cout << "the last " << events.size() << " analytics event(s) in " << folder.string() << ":\n"
            << cacao::AnalyticsLog::Table(events);
  return 0;
}

// Runs and screenshots play the launch screen first, frame by frame, as a player sees it.
bool PlayThroughLaunch(cacao::Engine& engine, bool report) {
  const float start = cacao::Time::realtimeSinceStartup();
  while (engine.scenes().activeSceneIndex() != kGameScene && !cacao::StopSignal::Requested()) {
    if (cacao::Time::realtimeSinceStartup() - start > kLongestLaunch) {
      std::cerr << "cacaoworks: the services never started; the game scene was not reached\n";
      return false;
    }
    engine.Step(cacao::Engine::kHeadlessFrame);
  }
  if (report) std::cout << "Launch screen for " << cacao::Time::realtimeSinceStartup() - start << " s, then the game\n";
  return true;
}

// The first scene: the launch scene, or the game scene at once with the launch steps run
// behind it.
bool StartScenes(cacao::Engine& engine, bool skipLaunch) {
  cacao::LaunchCtr::OnGameStart();
  if (!engine.scenes().LoadSceneNow(skipLaunch ? kGameScene : kLaunchScene)) return false;
  if (skipLaunch) cacao::LaunchCtr::RunWithoutLaunchScreen();
  return true;
}

int FinishRun(cacao::Engine& engine, int status);
int WriteEndState(cacao::Engine& engine, const cacao::Options& options, int status);

// --record and --script: the run's input written down or played from a file, counted from
// the run's first frame (the launch's, or the game scene's with --skip-launch).
struct ScriptedSession {
  std::unique_ptr<cacao::InputRecorder> recorder;
  std::unique_ptr<cacao::InputScriptPlayer> player;

  bool Start(const cacao::Options& options) {
    std::string error;
    if (options.record) {
      recorder = std::make_unique<cacao::InputRecorder>();
      if (!recorder->Open(*options.record, error)) return Refuse(error);
    }
    if (options.script) {
      cacao::InputScript script;
      if (!cacao::InputScript::ReadFile(options.script->string(), script, error)) return Refuse(error);
      player = std::make_unique<cacao::InputScriptPlayer>(std::move(script));
    }
    return true;
  }
  static bool Refuse(const std::string& error) {
    std::cerr << "cacaoworks: " << error << "\n";
    return false;
  }
  // A headless replay plays to the script's end unless --seconds says how long.
  long HeadlessFrames(const cacao::Options& options) const {
    if (!player || options.secondsGiven) return cacao::HeadlessFrames(options.seconds);
    return static_cast<long>(std::max<std::int64_t>(player->endFrame() - player->framesPlayed(), 0));
  }
};

cacao::SimulationSettings SimulationSettingsOf(const cacao::Options& options) {
  cacao::SimulationSettings settings;
  settings.hours = *options.simulateHours;
  settings.strategy = cacao::ParseStrategy(options.strategy).value_or(cacao::Strategy::Greedy);
  settings.takeOffers = options.takeOffers;
  settings.spendDiamonds = options.spendDiamonds;
  settings.prestige = cacao::ParsePrestige(options.prestige).value_or(cacao::Prestige::Never);
  settings.csv = options.csv;
  settings.plot = options.plot;
  settings.stageSaves = options.stageSaves;
  settings.sessions = options.sessions;
  return settings;
}

int Simulate(cacao::Engine& engine, const cacao::Options& options) {
  return cacao::RunSimulation(engine, SimulationSettingsOf(options), std::cout, std::cerr);
}

// --sessions: between sessions the game is closed as a player closes the window (saved, the
// engine ended) and started again on the same save as this run started it, launch and all.
int SimulateSessions(std::unique_ptr<cacao::Engine>& engine, cacao::EngineOptions engineOptions,
                     const cacao::Options& options) {
  engineOptions.resetSave = false;  // --reset was for the first start only
  cacao::GameLife life;
  life.quit = [&engine] {
    engine->store().Save();
    engine.reset();
  };
  life.start = [&]() -> cacao::Engine* {
    engine = std::make_unique<cacao::Engine>(engineOptions);
    if (!StartScenes(*engine, options.skipLaunch)) return nullptr;
    if (options.checkCaches) cacao::CacheCheck::StartEvery(*options.checkCaches);
    return PlayThroughLaunch(*engine, false) ? engine.get() : nullptr;
  };
  const int status = cacao::RunSessions(*engine, life, SimulationSettingsOf(options), std::cout, std::cerr);
  return engine ? FinishRun(*engine, status) : status;
}

bool ReportAssetsIfBroken() {
  if (cacao::AssetCheck::Run().empty()) return true;
  ReportAssets(std::cerr);
  std::cerr << "cacaoworks: the game cannot start without these templates\n";
  return false;
}
std::unique_ptr<cacao::DataFolderLock> LockDataFolder(const cacao::Options& options, int& status);

int Play(const cacao::Options& options) {
  // A broken table would only fail when a player reaches the missing row: refuse to start.
  const std::filesystem::path tables = cacao::TableCheck::DefaultDocDir();
  if (const cacao::TableCheckResult check = CheckAllTables(tables); !check.ok()) {
    ReportTables(check, tables, std::cerr);
    std::cerr << "cacaoworks: the game cannot start on these tables\n";
    return 1;
  }
  // A missing template would only show as a part of the world that never appears.
  if (!ReportAssetsIfBroken()) return 1;
  int locked = 0;
  const auto lock = LockDataFolder(options, locked);
  if (!lock) return locked;
  // A script that does not read stops the start before anything of the game runs.
  ScriptedSession session;
  if (!session.Start(options)) return 1;
  cacao::ServiceSettings::SetOverrides(options.settings);
  cacao::EngineOptions engineOptions;
  engineOptions.dataFolder = options.dataFolder;
  engineOptions.seed = options.seed;
  const bool simulate = options.simulateHours.has_value();
  engineOptions.headless = options.headless || options.screenshot.has_value() || simulate;
  engineOptions.logToFile = true;
  engineOptions.resetSave = options.reset;
  engineOptions.debug = options.debug;
  engineOptions.saveProgress = cacao::SaveProgress::Of;
  // On the heap: in the browser the page keeps calling the game's frames after Play's stack
  // is gone (the desktop frees it on return as before).
  auto ownedEngine = std::make_unique<cacao::Engine>(engineOptions);
  cacao::Engine& engine = *ownedEngine;
  // Every text of the interface needs a font: without any, there is no game to show.
  if (!cacao::FontLibrary::Current().Load()) {
    std::cerr << "cacaoworks: " << cacao::FontLibrary::Current().failure() << "\n";
    return 1;
  }
  // A simulation plays the economy, not the tutorial: done, unless the save says where it is.
  if (options.skipTutorial || (simulate && !engine.store().HasKey(cacao::StoreKeys::GuideCount))) SkipTutorial();
  if (options.language) cacao::LanguageAtStart::Keep(engine.store(), *options.language);
  const bool windowed = !engineOptions.headless;
  if (windowed) OpenSoundDevice();
  if (!StartScenes(engine, options.skipLaunch)) {
    std::cerr << "cacaoworks: the first scene could not be built (see the log above)\n";
    cacao::AudioSystem::Current().SetBackend(nullptr);  // the mixer closes while SDL is there
    return 1;
  }
  if (options.checkCaches) cacao::CacheCheck::StartEvery(*options.checkCaches);
  if (!windowed && !PlayThroughLaunch(engine, options.headless || simulate)) return 1;
  if (simulate && options.sessions) return SimulateSessions(ownedEngine, engineOptions, options);
  if (simulate) return FinishRun(engine, Simulate(engine, options));
  if (options.screenshot) {
    // The taps land where the picture will show them.
    if (!options.taps.empty() || options.script) cacao::Screen::SetSize(options.width, options.height);
    cacao::ScreenTaps::Play(engine, options.seconds, options.taps, cacao::Screen::height());
    OpenPage(engine, options.openPage);
    return cacao::RenderScreenshot(engine, *options.screenshot, options.width, options.height);
  }
  const int status = options.headless
                         ? FinishRun(engine, cacao::RunHeadless(engine, session.HeadlessFrames(options), std::cout))
                         : FinishRun(engine, PlayInWindow(engine, options.record || options.script));
  return WriteEndState(engine, options, status);
}

// --end-state: what a recorded or replayed session ended with, for its replay to match.
int WriteEndState(cacao::Engine& engine, const cacao::Options& options, int status) {
  std::string error;
  if (!options.endState || cacao::EndState::Write(*options.endState, engine.options().dataFolder, error)) return status;
  std::cerr << "cacaoworks: " << error << "\n";
  return status == 0 ? 1 : status;
}

// A run asked to stop by a signal ends like a player closing the window: saved, status 0.
// A run whose saves were failing when it ended says so with its status.
int FinishRun(cacao::Engine& engine, int status) {
  const bool saved = engine.store().Save();
  if (cacao::CacheCheck::checks() > 0) {
    std::cout << "cache check: " << cacao::CacheCheck::checks() << " checks, " << cacao::CacheCheck::differences()
              << " differences (each one is in the log)\n";
  }
  if (const int signal = cacao::StopSignal::Requested()) {
    cacao::Log::Info("asked to stop (", cacao::StopSignal::Name(signal), "); the game is ",
                     saved ? "saved" : "not saved: saving fails (see above)");
  }
  if (status == 0 && !saved) {
    std::cerr << "cacaoworks: the last " << engine.store().failedSavesInARow() << " saves failed (see the log)\n";
    return cacao::kSavesFailed;
  }
  return status;
}

// One copy of the game per data folder, locked before the save opens.
std::unique_ptr<cacao::DataFolderLock> LockDataFolder(const cacao::Options& options, int& status) {
  const std::filesystem::path folder = DataFolderOf(options);
  std::string holder, error;
  auto lock = cacao::DataFolderLock::Take(folder, holder, error);
  if (!lock && !holder.empty()) {
    std::cerr << "cacaoworks: the game is already running (pid " << holder << ") on the data folder " << folder.string()
              << "\n";
    status = cacao::kAlreadyRunning;
  } else if (!lock) {
    std::cerr << "cacaoworks: " << error << "\n";
    status = 1;
  }
  return lock;
}

// --restore: with the data folder locked, so a running game never has its save swapped.
int RestoreBackup(const cacao::Options& options) {
  int locked = 0;
  const auto lock = LockDataFolder(options, locked);
  if (!lock) return locked;
  return cacao::BackupCommands::Restore(DataFolderOf(options), *options.restore, std::cout, std::cerr);
}

}  // namespace

// A simulation plays a fresh save of its own unless --data-dir names one: the player's game is
// never played over by the simulated player. The folder goes when the simulation ends.
int SimulateOnFreshSave(cacao::Options options) {
  options.dataFolder = std::filesystem::temp_directory_path() / ("cacaoworks-simulate-" + std::to_string(getpid()));
  std::error_code ec;
  std::filesystem::remove_all(options.dataFolder, ec);
  const int status = Play(options);
  std::filesystem::remove_all(options.dataFolder, ec);
  return status;
}

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const cacao::ParseResult parsed = cacao::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "cacaoworks: " << parsed.error << "\n";
    return cacao::kBadCommandLine;
  }
  if (parsed.options.help) {
    std::cout << cacao::HelpText();
    return 0;
  }
  cacao::StopSignal::Install();
  try {
    if (parsed.options.checkTables) return CheckTables(parsed.options);
    if (parsed.options.checkAssets) return CheckAssets();
    if (parsed.options.events) return PrintEvents(parsed.options);
    if (parsed.options.backups) return cacao::BackupCommands::List(DataFolderOf(parsed.options), std::cout);
    if (parsed.options.restore) return RestoreBackup(parsed.options);
    if (parsed.options.simulateHours && parsed.options.dataFolder.empty()) return SimulateOnFreshSave(parsed.options);
    return Play(parsed.options);
  } catch (const std::exception& e) {
    std::cerr << "cacaoworks: " << e.what() << "\n";
    return 1;
  }
}
