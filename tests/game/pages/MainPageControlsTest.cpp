#include <gtest/gtest.h>

#include "PagesTestScene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "game/camera/CameraController.h"
#include "game/state/GameData.h"
#include "game/state/StoreKeys.h"
#include "game/tutorial/GuideData.h"

namespace cacao::test {
namespace {

// A finger on the screen, through the input the window fills: down, a short hold, up.
void FingerTap(PagesTestScene& scene, const GameObject& target) {
  UISystem::Current().Layout();
  const auto& rt = *target.rectTransform<RectTransform>();
  ScriptedInput finger;
  finger.Tap(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center()), 3);
  while (!finger.finished()) scene.game.Frames(1);
  scene.game.Frames(2);
}

// Every control of the main page takes its tap: the page behind it opens (or nothing, for
// the counters) and the world under the finger never hears of it.
TEST(MainPageTaps, EveryControlTakesItsTapAndNoneReachesTheWorld) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  GameData::isWorkSpeed() = GameData::isForkliftSpeed() = GameData::isTruckSpeed() = GameData::isDoubleEarnings() =
      true;
  scene.game.Frames(2);
  int worldTaps = 0;
  CameraController::Instance()->onClickEvent.AddListener([&](GameObject*) { ++worldTaps; });

  struct Control {
    const GameObject* object;
    const char* opens;  // the pop-up it opens, or none
  };
  const Control controls[] = {
      {&page->coinBox->gameObject(), nullptr},
      {&page->diamBox->gameObject(), nullptr},
      {&page->setBtn->gameObject(), "SettingPage"},
      {&page->workerSpeedBtn->gameObject(), "SpeedPlane"},
      {&page->forkliftSpeedBtn->gameObject(), "SpeedPlane"},
      {&page->truckSpeedBtn->gameObject(), "SpeedPlane"},
      {&page->doubleBtn->gameObject(), "DoublePlane"},
      {&page->plantationBtn->gameObject(), nullptr},
      {&page->factoryBtn->gameObject(), nullptr},
      {&page->officeBtn->gameObject(), nullptr},
  };
  for (const Control& control : controls) {
    FingerTap(scene, *control.object);
    const auto open = UIManager::Instance().OpenPanels();
    if (control.opens) {
      ASSERT_EQ(open.size(), 2u) << control.object->name();
      EXPECT_EQ(open.back()->gameObject().name(), control.opens);
      // The back key (Escape) closes it again, as its close button does.
      ScriptedInput key;
      key.PressKey(Key::Escape);
      scene.game.Frames(2);
      scene.game.Seconds(0.4f);
    }
    EXPECT_EQ(UIManager::Instance().OpenPanels().size(), 1u) << control.object->name();
    EXPECT_EQ(worldTaps, 0) << control.object->name();
  }
}

// Each area shortcut flies the camera until its building's tap point is in the middle of the
// view, where a tap reaches the building; while the tutorial steers the camera they do not.
TEST(MainPageTaps, AreaShortcutsFlyTheCameraToTheirBuildings) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  CameraController* camera = CameraController::Instance();
  ASSERT_NE(camera, nullptr);
  struct Shortcut {
    const Button* button;
    const char* target;
  };
  const Shortcut shortcuts[] = {{page->officeBtn.get(), "/Office/Target"},
                                {page->plantationBtn.get(), "/Plantation/Target"},
                                {page->factoryBtn.get(), "/Factory/Target"}};
  const auto viewOf = [&](const char* path) {
    return camera->cam->WorldToViewportPoint(scene.game.world().Find(path)->transform().position());
  };
  for (const Shortcut& shortcut : shortcuts) {
    ASSERT_NE(shortcut.button, nullptr);
    FingerTap(scene, shortcut.button->gameObject());
    scene.game.Seconds(1.0f);
    const glm::vec3 v = viewOf(shortcut.target);
    EXPECT_NEAR(v.x, 0.5f, 0.01f) << shortcut.target;
    EXPECT_NEAR(v.y, 0.5f, 0.01f) << shortcut.target;
    EXPECT_NEAR(camera->cam->orthographicSize, 25.0f, 0.01f);
  }
  camera->SetLockMoveAndScale(true);
  FingerTap(scene, page->officeBtn->gameObject());
  scene.game.Seconds(1.0f);
  EXPECT_NEAR(viewOf("/Factory/Target").x, 0.5f, 0.01f) << "a locked camera stays";
  camera->SetLockMoveAndScale(false);
}

TEST(MainPageTaps, TheBackKeyOnTheMainPageAloneDoesNothing) {
  PagesTestScene scene;
  ScriptedInput key;
  key.PressKey(Key::Escape);
  scene.game.Frames(3);
  EXPECT_EQ(UIManager::Instance().OpenPanels(), (std::vector<UIBase*>{scene.mainPage()}));
}

// A tutorial left halfway counts as finished at the next start; a fresh one stays at its start.
TEST(GameSceneEntry, AnUnfinishedTutorialIsOverAtTheNextStart) {
  for (auto [stored, after] : {std::pair{5, GuideData::kOver}, std::pair{0, 0}, std::pair{-1, GuideData::kOver}}) {
    TestGame game;
    game.engine().store().SetInt(StoreKeys::GuideCount, stored);
    UISystem::Current().SetScreenSize({1080, 1920});
    game.LoadScene(1);
    EXPECT_EQ(GuideData::GuideCount(), after) << "stored " << stored;
  }
}

// The first boosts come at 15, 25 and 35 s (worker, forklift, truck), double earnings in the
// fifth minute.
TEST(MainPage, OffersTheBoostsAtFifteenTwentyFiveAndThirtyFiveSecondsAndDoubleEarningsAtFiveMinutes) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  auto shown = [&] {
    return std::tuple{page->workerSpeedBtn->gameObject().activeSelf(),
                      page->forkliftSpeedBtn->gameObject().activeSelf(), page->truckSpeedBtn->gameObject().activeSelf(),
                      page->doubleBtn->gameObject().activeSelf()};
  };
  scene.game.Seconds(14.9f);
  EXPECT_EQ(shown(), std::tuple(false, false, false, false));
  scene.game.Seconds(0.3f);
  EXPECT_EQ(shown(), std::tuple(true, false, false, false));
  scene.game.Seconds(10.0f);
  EXPECT_EQ(shown(), std::tuple(true, true, false, false));
  scene.game.Seconds(10.0f);
  EXPECT_EQ(shown(), std::tuple(true, true, true, false));
  scene.game.Seconds(264.5f);
  EXPECT_EQ(shown(), std::tuple(true, true, true, false));
  scene.game.Seconds(0.5f);
  EXPECT_EQ(shown(), std::tuple(true, true, true, true));
}

TEST(MainPage, ATruckBoostWithSeventyFiveAndAHalfSecondsLeftShowsOneFifteen) {
  PagesTestScene scene;
  GameData::DoubleTruckTime() = 75.5f;
  scene.game.Frames(1);
  EXPECT_EQ(scene.mainPage()->truckSpeedText->text.substr(0, 7), "01 : 15");
}

}  // namespace
}  // namespace cacao::test
