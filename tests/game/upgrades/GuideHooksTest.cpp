// The tutorial's steps through the upgrade pages, with a guide installed that records what
// it is asked to highlight and show.
#include <gtest/gtest.h>

#include "UpgradesScene.h"
#include "game/core/GuideHook.h"
#include "game/tutorial/GuideData.h"

namespace cacao::test {
namespace {

class GuideHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    GuideHook::Set({[this](RectTransform& ui, glm::vec3) { highlighted.push_back(ui.gameObject().name()); },
                    [this] { ++shown; }, nullptr});
  }
  void TearDown() override { GuideHook::Clear(); }

  UpgradesScene scene;
  std::vector<std::string> highlighted;
  int shown = 0;
};

TEST_F(GuideHooks, ThePlantationStepsHighlightTheBuyThenTheCloseThenShowTheNextStep) {
  GuideData::SetGuideCount(2);
  scene.Open("Plantation");
  EXPECT_TRUE(highlighted.empty());
  scene.game.Seconds(0.35f);  // the row points at its buy button 0.3 s after it was set up
  EXPECT_EQ(GuideData::GuideCount(), 3);
  EXPECT_EQ(highlighted, std::vector<std::string>{"UpgradeBtn"});

  scene.Tap(scene.Row("EfficiencyOfWorkers")->UpgradeBtn);  // the page refreshes: on to the close
  EXPECT_EQ(GuideData::GuideCount(), 4);
  EXPECT_EQ(highlighted.back(), "CloseBtn");

  scene.Tap(scene.Page()->closeBtn);
  EXPECT_EQ(GuideData::GuideCount(), 5);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(scene.Reported("Tutorial:guide_tree_upg_complete"));
}

TEST_F(GuideHooks, TheFactoryStepBringsWarehouseOneIntoView) {
  GuideData::SetGuideCount(7);
  scene.Open("Production");
  EXPECT_FLOAT_EQ(scene.Page()->ItemBox->localPosition().y, 500.0f);
  scene.game.Seconds(0.35f);
  EXPECT_EQ(GuideData::GuideCount(), 8);
}

TEST_F(GuideHooks, AfterTheTutorialClosingAPageStepsNothing) {
  scene.Open("Office");
  scene.Tap(scene.Page()->closeBtn);
  EXPECT_EQ(GuideData::GuideCount(), -1);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(scene.Reported("Tutorial:guide_office_upg_complete"));
}

}  // namespace
}  // namespace cacao::test
