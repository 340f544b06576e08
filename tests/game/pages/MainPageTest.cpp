#include <gtest/gtest.h>

#include "PagesTestScene.h"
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
    EXPECT_EQ(UIManager::Instance().OpenPanels().size(), 1u) << type;
    scene.game.Frames(1);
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
