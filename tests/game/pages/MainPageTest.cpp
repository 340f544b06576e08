#include <gtest/gtest.h>

#include "PagesTestScene.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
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

// Each offer's button (the three boosts and double earnings) stands while its offer does or
// while its boost runs, with the badge counting down; it takes a tap only while offered, so an
// offer that rests cannot be taken again through its badge.
TEST(MainPage, ShowsEachOfferWhileOfferedOrRunningAndTakesTapsOnlyWhileOffered) {
  PagesTestScene scene;
  MainPage* page = scene.mainPage();
  struct Case {
    bool offered, running;
    bool shown, interactable, badge;
  };
  const Case cases[] = {
      {false, false, false, false, false},
      {true, false, true, true, false},
      {false, true, true, false, true},
      {true, true, true, true, true},
  };
  struct Offer {
    const char* name;
    Ref<Button> MainPage::*button;
    Ref<GameObject> MainPage::*badge;
    void (*set)(bool offered, bool running);
  };
  const Offer offers[] = {
      {"worker", &MainPage::workerSpeedBtn, &MainPage::workerSpeedBox,
       [](bool o, bool r) {
         GameData::isWorkSpeed() = o;
         GameData::DoubleWorkTime() = r ? 75.5f : 0.0f;
       }},
      {"forklift", &MainPage::forkliftSpeedBtn, &MainPage::forkliftSpeedBox,
       [](bool o, bool r) {
         GameData::isForkliftSpeed() = o;
         GameData::DoubleForkliftTime() = r ? 75.5f : 0.0f;
       }},
      {"truck", &MainPage::truckSpeedBtn, &MainPage::truckSpeedBox,
       [](bool o, bool r) {
         GameData::isTruckSpeed() = o;
         GameData::DoubleTruckTime() = r ? 75.5f : 0.0f;
       }},
      {"double", &MainPage::doubleBtn, &MainPage::doubleBox,
       [](bool o, bool r) {
         GameData::isDoubleEarnings() = o;
         GameData::SetDoubleEarningsTime(r ? 75.5f : 0.0f);
       }},
  };
  for (const Offer& offer : offers) {
    for (const Case& c : cases) {
      offer.set(c.offered, c.running);
      scene.game.Frames(1);
      const Button& button = *(page->*offer.button);
      EXPECT_EQ(button.gameObject().activeSelf(), c.shown) << offer.name << " " << c.offered << c.running;
      if (c.shown) {
        EXPECT_EQ(button.interactable, c.interactable) << offer.name << " " << c.offered << c.running;
      }
      EXPECT_EQ((page->*offer.badge)->activeSelf(), c.badge) << offer.name << " " << c.offered << c.running;
    }
    offer.set(false, false);
  }
  // A running boost whose offer rests: its badge takes the tap and opens nothing.
  GameData::DoubleWorkTime() = 75.5f;
  scene.game.Frames(1);
  page->workerSpeedBtn->Press();
  scene.game.Frames(1);
  EXPECT_EQ(UIManager::Instance().OpenPanels().size(), 1u);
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
  GameData::isWorkSpeed() = GameData::isForkliftSpeed() = GameData::isTruckSpeed() = GameData::isDoubleEarnings() =
      true;
  GameData::DoubleWorkTime() = GameData::DoubleForkliftTime() = GameData::DoubleTruckTime() = 75.5f;
  GameData::SetDoubleEarningsTime(75.5f);
  scene.game.Frames(1);
  const Rect screen{{0, 0}, {1080, 1920}};
  for (const Ref<GameObject>* box :
       {&page->workerSpeedBox, &page->forkliftSpeedBox, &page->truckSpeedBox, &page->doubleBox}) {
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
