#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "support/TestGame.h"

namespace cacao::test {

// The real game scene from a fresh save with the tutorial marked finished, as
// `cacaoworks --headless --skip-tutorial` plays it.
class ChainScene : public ::testing::Test {
 protected:
  static constexpr int kGameScene = 1;

  void SetUp() override { Resources::SetRoot(Resources::DefaultRoot()); }

  // Levels set on `game`'s save before this count from the scene's start.
  void StartGame(TestGame& game) {
    game.engine().store().SetInt("GuideCount", -1);
    game.engine().store().Save();
    ASSERT_TRUE(game.LoadScene(kGameScene));
    game.Frames(1);  // the world sets itself up on its first frame
  }

  template <class T>
  static std::vector<T*> All(TestGame& game) {
    std::vector<T*> found;
    game.world().FindObjectsOfType<T>(found, true);
    return found;
  }
};

}  // namespace cacao::test
