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
#include "game/state/GameValue.h"
#include "game/state/StateReport.h"

namespace {

constexpr int kGameScene = 1;

// Until the tutorial exists, a new game would wait for it forever: this marks it finished.
void SkipTutorial(cacao::Engine& engine) {
  engine.store().SetInt("GuideCount", -1);
  engine.store().Save();
}

// Until the game-scene entry exists, the world's values are loaded (and the state's report
// figures registered) here, before the world's objects take their first step.
void LoadGameValues() {
  cacao::GameValue::LoadValue();
  cacao::StateReport::Register();
}

// Until the plantation's forklifts exist, a headless run feeds the dock with a stand-in that
// arrives every few seconds and unloads through the dock's own operations.
void FeedDockWithoutForklifts(cacao::Engine& engine) {
  if (cacao::ComponentRegistry::Has("ForkliftScript")) return;
  cacao::GameObject* feeder = engine.world().Create("DockFeeder");
  auto* dock = feeder->AddComponent<cacao::DockFeeder>();
  dock->interval = 12.0f;
}

int Play(const cacao::Options& options) {
  cacao::EngineOptions engineOptions;
  engineOptions.dataFolder = options.dataFolder;
  engineOptions.seed = options.seed;
  engineOptions.headless = options.headless || options.screenshot.has_value();
  engineOptions.logToFile = true;
  engineOptions.resetSave = options.reset;
  cacao::Engine engine(engineOptions);
  if (options.skipTutorial) SkipTutorial(engine);
  LoadGameValues();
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
    return Play(parsed.options);
  } catch (const std::exception& e) {
    std::cerr << "cacaoworks: " << e.what() << "\n";
    return 1;
  }
}
