#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UISystem.h"

namespace cacao::bench {

// The game scene on a fresh save in a temporary folder named `folder`, the tutorial done,
// nothing sent beyond this machine, two frames played. `beforeScene` may put levels in the
// save before the scene reads it.
struct BenchGame {
  explicit BenchGame(const std::string& folder, const std::function<void(SettingsStore&)>& beforeScene = {})
      : data(std::filesystem::temp_directory_path() / folder) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "services.json")
        << R"({"timeServer0": "http://127.0.0.1:9/", "timeServer1": "http://127.0.0.1:9/"})";
    EngineOptions options;
    options.dataFolder = data;
    options.headless = true;
    engine = std::make_unique<Engine>(options);
    FontLibrary::Current().Load();
    engine->store().SetInt("GuideCount", -1);
    if (beforeScene) beforeScene(engine->store());
    UISystem::Current().SetScreenSize({1080, 1920});
    engine->scenes().LoadSceneNow(1);
    engine->StepFrames(2);
  }
  ~BenchGame() {
    engine.reset();
    std::filesystem::remove_all(data);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  std::filesystem::path data;
  std::unique_ptr<Engine> engine;
};

}  // namespace cacao::bench
