// The whole tutorial from a fresh save, played through screen taps only, as a new player
// plays it: waiting out the dialogs, tapping the hole, the highlighted buttons and the car.
#include <gtest/gtest.h>

#include "TutorialGame.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/core/UIManager.h"
#include "game/localization/LocalizationControl.h"
#include "game/pages/MainPage.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/production/FactoryScript.h"
#include "game/state/GameData.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/upgrades/UpgradeItem.h"
#include "game/upgrades/UpgradePage.h"

namespace cacao::test {
namespace {

class TutorialPlay : public ::testing::Test {
 protected:
  UpgradePage* Page() { return play.game.world().FindObjectOfType<UpgradePage>(); }
  FreeCoinPlane* Offer() { return play.game.world().FindObjectOfType<FreeCoinPlane>(); }
  UpgradeItem* Row(const std::string& sheet) {
    UpgradePage* page = Page();
    for (UpgradeItem* item : page ? page->Items() : std::vector<UpgradeItem*>{}) {
      if (item->_sheetName == sheet) return item;
    }
    return nullptr;
  }
  // The highlighted control's copy over the one the player must press.
  bool Highlights(const Ref<Button>& button) {
    GuideController* guide = TutorialGame::Guide();
    return guide && button && guide->srcUI() == button->gameObject().rectTransform<RectTransform>() && guide->currUI();
  }
  // A dialog is read to its end: it goes by itself a little after four seconds.
  void ReadDialog(int step, const char* id) {
    ASSERT_TRUE(play.WaitFor([&] { return TutorialGame::DialogShown() && TutorialGame::Step() == step; }, 2.0f)) << id;
    EXPECT_EQ(TutorialGame::DialogText(), LocalizationControl::Instance().GetString(id)) << id;
    ASSERT_TRUE(play.WaitFor([&] { return TutorialGame::Step() == step + 1; }, 4.5f)) << id;
  }
  // The world object that the screen's centre shows (what a tap through the hole reaches).
  static std::string AtCentre() {
    RaycastHit hit;
    const Ray ray = TutorialGame::Camera().cam->ScreenPointToRay(glm::vec3(TutorialGame::Centre(), 0.0f));
    return Physics::Raycast(ray, hit, 1000.0f, Layers::Mask("Clickable") | Layers::Mask("FreeCoin"))
               ? hit.gameObject->name()
               : "";
  }
  // A flight to an area, its dialog, then the hole at the centre over it: a tap beside the
  // hole does nothing, one in it opens the area's page.
  void FlyAndTapArea(int holeStep, const char* id, const char* area, const char* building) {
    ReadDialog(holeStep - 1, id);
    EXPECT_TRUE(TutorialGame::PointerShown());
    EXPECT_FALSE(TutorialGame::DialogShown());
    EXPECT_TRUE(TutorialGame::Camera().LockMoveAndScale());
    EXPECT_EQ(AtCentre(), building);
    play.TapAt(TutorialGame::Centre() + glm::vec2(0.0f, 300.0f));
    play.game.Seconds(0.5f);
    EXPECT_EQ(Page(), nullptr) << "a tap beside the hole at " << area;
    EXPECT_EQ(TutorialGame::Step(), holeStep);
    play.TapCentre();
    ASSERT_TRUE(play.WaitFor([&] { return Page() && Page()->type == area; }, 2.0f)) << area;
  }
  // The page's row points at its buy button; the bought level points at the close button.
  void BuyAndClose(int step, const std::string& sheet) {
    ASSERT_TRUE(play.WaitFor([&] { return TutorialGame::Step() == step + 1; }, 1.0f)) << sheet;
    UpgradeItem* row = Row(sheet);
    ASSERT_NE(row, nullptr) << sheet;
    EXPECT_TRUE(Highlights(row->UpgradeBtn)) << sheet;
    const int level = GameData::GetLevelValue(sheet);
    play.TapOn(row->UpgradeBtn->gameObject());
    EXPECT_EQ(GameData::GetLevelValue(sheet), level + 1) << sheet;
    EXPECT_EQ(TutorialGame::Step(), step + 2) << sheet;
    EXPECT_TRUE(Highlights(Page()->closeBtn)) << sheet;
    play.TapOn(Page()->closeBtn->gameObject());
    EXPECT_EQ(TutorialGame::Step(), step + 3) << sheet;
  }

  TutorialGame play;
};

TEST_F(TutorialPlay, AFreshSaveIsGuidedThroughTheThreeAreasAndTheCarByTapsAlone) {
  play.Start();
  EXPECT_TRUE(TutorialGame::Camera().LockMoveAndScale());
  // The tutorial flies the camera itself: the area shortcuts wait until it is over.
  const auto shortcutsShown = [] { return UIManager::Instance().mainPage->areaBox->activeInHierarchy(); };
  EXPECT_FALSE(shortcutsShown());
  ReadDialog(0, "tutorial_des_1");
  FlyAndTapArea(2, "tutorial_des_2", "Plantation", "Plantation");
  BuyAndClose(2, "EfficiencyOfWorkers");
  ReadDialog(5, "tutorial_des_3");
  FlyAndTapArea(7, "tutorial_des_4", "Production", "Factory");
  BuyAndClose(7, "GoodsCapacity1");
  ReadDialog(10, "tutorial_des_5");
  FlyAndTapArea(12, "tutorial_des_6", "Office", "Office");
  BuyAndClose(12, "ChocolateUnitPrice");
  ReadDialog(15, "tutorial_des_7");
  ReadDialog(16, "tutorial_des_8");
  EXPECT_TRUE(TutorialGame::Camera().LockMoveAndScale());

  // The car: the camera centres it, the hole lets a tap on it through.
  ASSERT_TRUE(play.WaitFor([] { return TutorialGame::PointerShown(); }, 2.0f));
  ASSERT_TRUE(FreeCoinCarScript::Instance->isFree);
  EXPECT_EQ(AtCentre(), FreeCoinCarScript::Instance->gameObject().name());
  play.TapCentre();
  ASSERT_TRUE(play.WaitFor([&] { return TutorialGame::Step() == 18; }, 2.0f));
  ASSERT_NE(Offer(), nullptr);
  EXPECT_TRUE(Highlights(Offer()->yesBtn));
  const float coins = GameData::GameCoin();
  const float offer = Offer()->value;
  play.TapOn(Offer()->closeBtn->gameObject());  // not the highlighted button: swallowed
  ASSERT_NE(Offer(), nullptr);
  play.TapOn(Offer()->yesBtn->gameObject());

  EXPECT_EQ(TutorialGame::Step(), GuideData::kOver);
  play.game.Frames(1);
  EXPECT_TRUE(shortcutsShown());
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins + offer);
  EXPECT_FALSE(TutorialGame::Camera().LockMoveAndScale());
  for (const char* sheet : {"EfficiencyOfWorkers", "GoodsCapacity1", "ChocolateUnitPrice"}) {
    EXPECT_EQ(GameData::GetLevelValue(sheet), 2) << sheet;
  }
  // The camera goes back to the factory a second later, and the tutorial's layer with it.
  play.game.Seconds(0.9f);
  EXPECT_NE(TutorialGame::Guide(), nullptr);
  EXPECT_FALSE(TutorialGame::Camera().flying());
  play.game.Seconds(0.2f);
  EXPECT_TRUE(TutorialGame::Camera().flying());
  EXPECT_EQ(TutorialGame::Guide(), nullptr);
  EXPECT_EQ(play.game.world().Find("GuideLayer"), nullptr);
  play.game.Seconds(0.5f);
  EXPECT_EQ(AtCentre(), "Factory");
}

}  // namespace
}  // namespace cacao::test
