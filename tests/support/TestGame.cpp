/*
 * Keeps one headless engine at a time on a data folder; both constructors write the settings
 * before Restart builds the first engine.
 */
#include "support/TestGame.h"

#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/services/LaunchCtr.h"
#include "game/state/SaveProgress.h"
#include "support/OfflineSettings.h"

namespace cacao::test {

TestGame::TestGame(std::uint64_t seed, const std::string& settings, bool debug)
    : ownFolder_(std::in_place, "cacao-game"), folder_(ownFolder_->path()), seed_(seed), debug_(debug) {
  WriteOfflineSettings(folder_, settings);
  Restart();
}

TestGame::TestGame(const std::filesystem::path& folder, std::uint64_t seed, const std::string& settings)
    : folder_(folder), seed_(seed), debug_(false) {
  std::filesystem::create_directories(folder_);
  WriteOfflineSettings(folder_, settings);
  Restart();
}

// The engine has to end before the temporary folder under it is removed.
TestGame::~TestGame() { engine_.reset(); }

void TestGame::Restart() {
  // The old engine goes first: the assignment below would otherwise build the new one while the
  // old was still alive on the same folder.
  engine_.reset();
  EngineOptions options;
  options.dataFolder = folder_;
  // Each restart begins again from the same seed.
  options.seed = seed_;
  options.headless = true;
  options.debug = debug_;
  options.saveProgress = SaveProgress::Of;
  engine_ = std::make_unique<Engine>(options);
}

void TestGame::SkipTutorial() {
  engine_->store().SetInt("GuideCount", -1);
  engine_->store().Save();
}

bool TestGame::LoadScene(int index) { return engine_->scenes().LoadSceneNow(index); }

bool TestGame::Launch() {
  LaunchCtr::OnGameStart();
  return LoadScene(0);
}

}  // namespace cacao::test
