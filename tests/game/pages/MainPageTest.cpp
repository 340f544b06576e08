#include <gtest/gtest.h>

#include "PagesTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/store/SettingsStore.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/state/GameData.h"

namespace cacao::test {
namespace {

TEST(GameSceneEntry, OpensTheMainPageWithTheSavedBalances) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(UIManager::Instance().OpenPanels(), (std::vector<UIBase*>{page}));
  EXPECT_EQ(page->transform().parent(), &scene.canvas()->transform());
  EXPECT_EQ(page->coinText->text, "300");  // a fresh save's coins
  EXPECT_EQ(page->diamText->text, "0");
}

TEST(MainPage, RedrawsBothBalancesOnEveryCoinChange) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  scene.game.engine().store().SetInt("GameDiam", 42);  // diamonds change without a message
  GameData::SetGameCoin(1234567.0f);                   // every coin change announces itself
  EXPECT_EQ(page->coinText->text, "1.23M");
  EXPECT_EQ(page->diamText->text, "42");
}

TEST(MainPage, IsHiddenWhileAPopUpIsOpenAndBackWhenItCloses) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  scene.TapOn(page->setBtn->gameObject());
  ASSERT_EQ(UIManager::Instance().OpenPanels().size(), 2u);
  UIBase* settings = UIManager::Instance().OpenPanels().back();
  EXPECT_EQ(settings->gameObject().name(), "SettingPage");
  EXPECT_FALSE(page->canvasBox->enabled());

  // Where the settings button was, the pop-up's backdrop takes the tap now.
  scene.TapOn(page->setBtn->gameObject());
  EXPECT_EQ(UIManager::Instance().OpenPanels().size(), 2u);

  scene.game.Frames(15);  // the page's frame has scaled in
  scene.TapOn(settings->gameObject().transform().Find("Frame/CloseBtn")->gameObject());
  scene.game.Seconds(0.3f);  // the frame scales down before the page goes
  EXPECT_EQ(UIManager::Instance().OpenPanels(), (std::vector<UIBase*>{page}));
  EXPECT_TRUE(page->canvasBox->enabled());
  scene.game.Frames(1);
  EXPECT_EQ(scene.game.world().Find("SettingPage"), nullptr);
}

TEST(MainPage, EveryPopUpTypeOpensAndClosesFromItsTemplate) {
  PagesTestScene scene;
  for (const char* type : {"UpgradePage", "OfflinePage", "SettingPage", "FreeCoinPlane", "SpeedPlane", "DoublePlane"}) {
    GameObject* panel = UIManager::Instance().PushPanel(type);
    ASSERT_NE(panel, nullptr) << type;
    scene.game.Frames(15);  // the frame has scaled in
    scene.TapOn(panel->transform().Find("Frame/CloseBtn")->gameObject());
    scene.game.Seconds(0.3f);  // some pages scale down before they go
    EXPECT_EQ(UIManager::Instance().OpenPanels().size(), 1u) << type;
    scene.game.Frames(1);
  }
}

TEST(MainPage, ShowsEachBoostOfferWhileItsFlagIsSetAndEachBadgeWhileItsBoostRuns) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  GameData::isWorkSpeed = true;
  GameData::DoubleTruckTime = 75.5f;
  scene.game.Frames(1);
  EXPECT_TRUE(page->workerSpeedBtn->gameObject().activeSelf());
  EXPECT_FALSE(page->forkliftSpeedBtn->gameObject().activeSelf());
  EXPECT_FALSE(page->truckSpeedBtn->gameObject().activeSelf());
  EXPECT_TRUE(page->truckSpeedBox->activeSelf());
  EXPECT_FALSE(page->workerSpeedBox->activeSelf());
  EXPECT_TRUE(page->doubleBtn->gameObject().activeSelf());  // not switched by the offer flags
  GameData::isWorkSpeed = false;
  GameData::DoubleTruckTime = 0.0f;
  scene.game.Frames(1);
  EXPECT_FALSE(page->workerSpeedBtn->gameObject().activeSelf());
  EXPECT_FALSE(page->truckSpeedBox->activeSelf());
}

// Every visible part of the page under `root`, except `badge`, its own parts and the parts
// that hold it.
void CollectOthers(Transform& root, const Transform& badge, std::vector<const GameObject*>& out) {
  if (!root.gameObject().activeSelf() || &root == &badge) return;
  if (!badge.IsChildOf(root)) out.push_back(&root.gameObject());
  for (Transform* child : root.children()) CollectOthers(*child, badge, out);
}

// With every boost offered and running, each badge's time stands inside the screen and clear
// of its button's icon and "x2" and of every other control on the page.
TEST(MainPage, EachBoostBadgeStandsClearOfEveryControlAndInsideTheScreen) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  GameData::isWorkSpeed = GameData::isForkliftSpeed = GameData::isTruckSpeed = true;
  GameData::DoubleWorkTime = GameData::DoubleForkliftTime = GameData::DoubleTruckTime = 75.5f;
  GameData::SetDoubleEarningsTime(75.5f);
  scene.game.Frames(1);
  const Rect screen{{0, 0}, {1080, 1920}};
  for (const Ref<GameObject>* box : {&page->workerSpeedBox, &page->forkliftSpeedBox, &page->truckSpeedBox, &page->doubleBox}) {
    ASSERT_TRUE((*box)->activeInHierarchy());
    const Rect badge = PagesTestScene::ScreenRect(**box);
    EXPECT_TRUE(screen.Contains(badge.min) && screen.Contains(badge.max() - 1.0f)) << (*box)->name();
    std::vector<const GameObject*> others;
    CollectOthers(page->transform(), (*box)->transform(), others);
    for (const GameObject* other : others) {
      EXPECT_FALSE(PagesTestScene::Overlap(badge, PagesTestScene::ScreenRect(*other)))
          << (*box)->name() << " covers " << other->name();
    }
  }
  GameData::isWorkSpeed = GameData::isForkliftSpeed = GameData::isTruckSpeed = false;
  GameData::DoubleWorkTime = GameData::DoubleForkliftTime = GameData::DoubleTruckTime = 0.0f;
  GameData::SetDoubleEarningsTime(0.0f);
}

TEST(MainPage, AGoneMainPageNoLongerListensForBalanceChanges) {
  PagesTestScene scene;
  const std::size_t listening = MessageCenter::Instance().HandlerCount(MessageName::ADD_Diam);
  scene.game.world().DestroySceneObjects();
  scene.game.Frames(1);
  EXPECT_EQ(MessageCenter::Instance().HandlerCount(MessageName::ADD_Diam), listening - 1);
  GameData::SetGameCoin(5.0f);  // would reach a destroyed page otherwise
}

}  // namespace
}  // namespace cacao::test

namespace cacao::test {
namespace {

TEST(MainPage, PlacesWorldPointsOnThePageAndFloatsCoinLabelsThere) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  // The point the camera looks at is the middle of the screen, so of the page.
  const glm::vec3 middle = camera->ScreenToWorldPoint({540.0f, 960.0f, 10.0f});
  const glm::vec2 at = page->UIPosSetMainCanvas(middle, false);
  EXPECT_NEAR(at.x, 0.0f, 0.5f);
  EXPECT_NEAR(at.y, 0.0f, 0.5f);
  const glm::vec3 behind = camera->transform().position() - camera->transform().forward() * 10.0f;
  EXPECT_EQ(page->UIPosSetMainCanvas(behind, false), glm::vec2(0.0f));

  page->GetCoin("+25", middle);
  std::vector<Text*> texts;
  scene.game.world().FindObjectsOfType<Text>(texts);
  Text* label = nullptr;
  for (Text* t : texts) {
    if (t->text == "+25") label = t;
  }
  ASSERT_NE(label, nullptr);
  Ref<GameObject> shown(&label->gameObject());
  scene.game.Seconds(1.9f);
  EXPECT_NEAR(shown->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_GT(shown->rectTransform<RectTransform>()->anchoredPosition.y, 70.0f);
  scene.game.Seconds(0.2f);
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace cacao::test
