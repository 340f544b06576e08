#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "support/TestGame.h"

namespace cacao::test {

// The real game scene on a fresh save (a developer's run with `debug`, as --debug starts
// one), with taps aimed at interface objects.
class PagesTestScene {
 public:
  explicit PagesTestScene(bool debug = false) : game(1, "", debug) {
    UISystem::Current().SetScreenSize({1080, 1920});
    game.SkipTutorial();  // the pages as a returning player finds them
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

  // An object's rectangle on the screen, as laid out now.
  static Rect ScreenRect(const GameObject& target) {
    UISystem::Current().Layout();
    const auto& rt = *target.rectTransform<RectTransform>();
    const glm::vec2 a = RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().min);
    const glm::vec2 b = RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().max());
    return {glm::min(a, b), glm::abs(b - a)};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
  }

  TestGame game;
};

}  // namespace cacao::test
