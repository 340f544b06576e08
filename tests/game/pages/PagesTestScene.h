#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "support/TestGame.h"

namespace cacao::test {

// The real game scene on a fresh save, with taps aimed at interface objects.
class PagesTestScene {
 public:
  PagesTestScene() {
    UISystem::Current().SetScreenSize({1080, 1920});
    game.LoadScene(1);
  }

  MainPage* mainPage() { return UIManager::Instance().mainPage.get(); }
  GameObject* canvas() { return game.world().Find("/Canvas"); }

  // A tap at the centre of an object's rectangle, as laid out now.
  void TapOn(const GameObject& target) {
    UISystem::Current().Layout();
    const auto& rt = *target.rectTransform<RectTransform>();
    UISystem::Current().Tap(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center()));
  }

  TestGame game;
};

}  // namespace cacao::test
