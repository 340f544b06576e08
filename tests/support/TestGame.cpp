#include "support/TestGame.h"

#include "engine/scene/SceneManager.h"

namespace cacao::test {

TestGame::TestGame(std::uint64_t seed) : data_("cacao-game"), seed_(seed) { Restart(); }

TestGame::~TestGame() { engine_.reset(); }

void TestGame::Restart() {
  engine_.reset();
  EngineOptions options;
  options.dataFolder = data_.path();
  options.seed = seed_;
  options.headless = true;
  engine_ = std::make_unique<Engine>(options);
}

bool TestGame::LoadScene(int index) { return engine_->scenes().LoadSceneNow(index); }

}  // namespace cacao::test
