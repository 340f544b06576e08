#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/services/PluginManager.h"
#include "support/TestGame.h"

namespace cacao::test {

// The real game started as a player starts it (launch scene, services, game scene), with
// the service settings given as JSON members (and as a developer's run with `debug`), and
// taps aimed at interface objects.
class ServicesGame {
 public:
  explicit ServicesGame(const std::string& settings = "", bool debug = false) : game(1, settings, debug) {
    UISystem::Current().SetScreenSize({1080, 1920});
    game.SkipTutorial();  // a returning player: the taps go to the pages, not the tutorial's mask
    game.Launch();
  }

  // Plays through the launch until the game scene is up.
  void IntoTheGame() {
    for (int frame = 0; frame < 600 && scene() != 1; ++frame) game.Frames(1);
  }
  int scene() { return game.engine().scenes().activeSceneIndex(); }
  PluginManager& plugins() { return *PluginManager::Instance(); }

  // A tap on an object's rectangle at `where` (fractions of its width and height).
  void TapOn(const GameObject& target, glm::vec2 where = {0.5f, 0.5f}) {
    UISystem::Current().Layout();
    const auto& rt = *target.rectTransform<RectTransform>();
    const Rect r = rt.rect();
    UISystem::Current().Tap(RectTransformUtility::LocalPointToScreenPoint(rt, r.min + r.size * where));
  }

  TestGame game;
};

}  // namespace cacao::test
