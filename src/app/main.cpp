// Cacao Works: picks how to run (window, headless, screenshot, table check) from the
// command line and starts the game scene.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "game/production/DockFeeder.h"
#include "game/state/TableCheck.h"

namespace {

constexpr int kGameScene = 1;

// Until the tutorial exists, a new game would wait for it forever: this marks it finished.
void SkipTutorial(cacao::Engine& engine) {
  engine.store().SetInt("GuideCount", -1);
  engine.store().Save();
}

// Until the plantation's forklifts exist, a headless run feeds the dock with a stand-in that
// arrives every few seconds and unloads through the dock's own operations.
void FeedDockWithoutForklifts(cacao::Engine& engine) {
  if (cacao::ComponentRegistry::Has("ForkliftScript")) return;
  cacao::GameObject* feeder = engine.world().Create("DockFeeder");
  auto* dock = feeder->AddComponent<cacao::DockFeeder>();
  dock->interval = 12.0f;
}

// Prints what the check found; true when the tables can carry a whole game.
bool ReportTables(const cacao::TableCheckResult& result, const std::filesystem::path& folder, std::ostream& out) {
  for (const std::string& message : result.messages) out << message << "\n";
  out << "tables in " << folder.string() << ": "
      << (result.ok() ? "sound" : std::to_string(result.messages.size()) + " problem(s)") << "\n";
  return result.ok();
}

int CheckTables(const cacao::Options& options) {
  const std::filesystem::path folder = options.tablesFolder.value_or(cacao::TableCheck::DefaultDocDir());
  return ReportTables(cacao::TableCheck::Run(folder), folder, std::cout) ? 0 : 1;
}

int Play(const cacao::Options& options) {
  // A broken table would only fail when a player reaches the missing row: refuse to start.
  const std::filesystem::path tables = cacao::TableCheck::DefaultDocDir();
  if (const cacao::TableCheckResult check = cacao::TableCheck::Run(tables); !check.ok()) {
    ReportTables(check, tables, std::cerr);
    std::cerr << "cacaoworks: the game cannot start on these tables\n";
    return 1;
  }
  cacao::EngineOptions engineOptions;
  engineOptions.dataFolder = options.dataFolder;
  engineOptions.seed = options.seed;
  engineOptions.headless = options.headless || options.screenshot.has_value();
  engineOptions.logToFile = true;
  engineOptions.resetSave = options.reset;
  cacao::Engine engine(engineOptions);
  if (options.skipTutorial) SkipTutorial(engine);
  if (!engine.scenes().LoadSceneNow(kGameScene)) {
    std::cerr << "cacaoworks: the game scene could not be built (see the log above)\n";
    return 1;
  }
  if (options.screenshot) {
    std::cerr << "cacaoworks: this build cannot draw screenshots yet\n";
    return 1;
  }
  if (options.headless) {
    FeedDockWithoutForklifts(engine);
    return cacao::RunHeadless(engine, options.seconds, std::cout);
  }
  std::cerr << "cacaoworks: this build has no window yet\n";
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const cacao::ParseResult parsed = cacao::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "cacaoworks: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << cacao::HelpText();
    return 0;
  }
  try {
    if (parsed.options.checkTables) return CheckTables(parsed.options);
    return Play(parsed.options);
  } catch (const std::exception& e) {
    std::cerr << "cacaoworks: " << e.what() << "\n";
    return 1;
  }
}
