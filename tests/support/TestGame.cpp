#include "support/TestGame.h"

#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/state/SaveProgress.h"
#include "game/services/LaunchCtr.h"
#include "support/OfflineSettings.h"

namespace cacao::test {

TestGame::TestGame(std::uint64_t seed, const std::string& settings, bool debug)
    : data_("cacao-game"), seed_(seed), debug_(debug) {
  WriteOfflineSettings(data_.path(), settings);
  Restart();
}

TestGame::~TestGame() { engine_.reset(); }

void TestGame::Restart() {
  engine_.reset();
  EngineOptions options;
  options.dataFolder = data_.path();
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
