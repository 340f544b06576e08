// The free-coin car in the real game scene: its cycle, its own tap test on the press, the
// tutorial's rules, and a whole visit played through real taps.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/camera/CameraController.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/state/GameData.h"
#include "game/state/GloBalModel.h"
#include "game/timing/FreeCoinOffer.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/TimeManager.h"
#include "game/tutorial/GuideController.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

constexpr float kDriveSpeed = 10.0f;

class FreeCoinCarTest : public ::testing::Test {
 protected:
  // The game scene on a save whose tutorial is at `step` (-1: over).
  void Start(int step) {
    Resources::SetRoot(Resources::DefaultRoot());
    Screen::SetSize(1080, 1920);
    UISystem::Current().SetScreenSize({1080, 1920});
    game.engine().store().SetInt("GuideCount", step);
    ASSERT_TRUE(game.LoadScene(1));
    game.Frames(1);
    ASSERT_TRUE(Car());
  }
  static FreeCoinCarScript* Car() { return FreeCoinCarScript::Instance.get(); }
  static float CdTime() { return GloBalModel::Config(GlobalNum::ADCoins_CDTime); }
  // About the seconds the drive in takes from where the car stands (its curve runs a little
  // longer than the straight lines between the points).
  static float DriveInSeconds() {
    float length = glm::distance(Car()->transform().position(), Car()->path.front());
    for (int i = 1; i < FreeCoinCarScript::kWayInPoints; ++i)
      length += glm::distance(Car()->path[i - 1], Car()->path[i]);
    return length / kDriveSpeed + 1.0f;
  }
  static int OpenOffers() {
    int n = 0;
    for (UIBase* panel : UIManager::Instance().OpenPanels()) n += dynamic_cast<FreeCoinPlane*>(panel) != nullptr;
    return n;
  }
  // A press and release on the car where it shows on screen, the camera over it first.
  void TapCar() {
    CameraController::Instance()->Focus(Car()->transform().position(), 20.0f, 37.0f, nullptr, 0.1f);
    game.Seconds(0.3f);
    ScriptedInput script;
    script.Tap(glm::vec2(Camera::main()->WorldToScreenPoint(Car()->transform().position() + glm::vec3(0, 1.5f, 0))));
    while (!script.finished()) game.Frames(1);
    game.Frames(1);
  }
  void TapOn(const GameObject& target) {
    UISystem::Current().Layout();
    const auto& rt = *target.rectTransform<RectTransform>();
    UISystem::Current().Tap(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center()));
  }

  test::TestGame game;
};

TEST_F(FreeCoinCarTest, AFreshGameSendsTheCarAtOnceAndItTakesTapsOnlyFromTheTutorialsCarStep) {
  Start(0);
  EXPECT_FALSE(TimeManager::Instance().isEvent);  // the periodic cycle waits for this car
  game.Seconds(DriveInSeconds());
  ASSERT_TRUE(Car()->isFree);
  TapCar();
  EXPECT_EQ(OpenOffers(), 0) << "step 0: the guide has not reached the car";
  // The guide's car step: the camera centres the car and the hole at the centre lets a tap on it through.
  game.engine().store().SetInt("GuideCount", 17);
  GuideController::Instance->ShowGuide();
  game.Seconds(GuideController::kFocusSeconds + 0.2f);
  ScriptedInput script;
  script.Tap(glm::vec2(Screen::width(), Screen::height()) * 0.5f);
  while (!script.finished()) game.Frames(1);
  game.Frames(1);
  EXPECT_EQ(OpenOffers(), 1);
}

TEST_F(FreeCoinCarTest, ATapWhileTheCarDrivesInDoesNothingAndTwoAsksOpenOnePage) {
  Start(-1);
  EXPECT_FALSE(Car()->Par_1->activeSelf());
  game.Seconds(CdTime() + 1.0f);  // on its way in
  ASSERT_FALSE(Car()->isFree);
  TapCar();
  EXPECT_EQ(OpenOffers(), 0);
  game.Seconds(DriveInSeconds());
  ASSERT_TRUE(Car()->isFree);
  EXPECT_TRUE(Car()->Par_1->activeSelf());
  EXPECT_TRUE(UIManager::Instance().mainPage->freeCoinPop->gameObject().activeSelf());
  // The button and the car in the same frame: one page.
  FreeCoinPlane::Open();
  TapCar();
  EXPECT_EQ(OpenOffers(), 1);
}

TEST_F(FreeCoinCarTest, LeavingWaitsTwoSecondsAndTheCycleRestartsOnlyOnceTheCarHasLeft) {
  Start(-1);
  game.Seconds(CdTime() + DriveInSeconds());
  ASSERT_TRUE(Car()->isFree);
  const glm::vec3 waiting = Car()->transform().position();
  Car()->MoveBack();
  EXPECT_FALSE(Car()->isFree);
  game.Seconds(1.9f);
  EXPECT_EQ(Car()->transform().position(), waiting);  // the pause before it drives off
  game.Seconds(0.5f);
  EXPECT_NE(Car()->transform().position(), waiting);
  EXPECT_FALSE(TimeManager::Instance().isEvent);
  game.Seconds(60.0f);  // the way out is done well within a minute
  EXPECT_EQ(Car()->transform().position(), Car()->backPath.back());
  EXPECT_TRUE(TimeManager::Instance().isEvent);
  EXPECT_FALSE(Car()->Par_1->activeSelf());
}

// A whole visit as a player plays it: the car comes ADCoins_CDTime seconds after the start,
// a tap on it opens the offer, the yes button pays it, the car leaves, and the next one comes.
TEST_F(FreeCoinCarTest, EndToEndTheCarComesATapOpensTheOfferYesPaysAndTheNextCarComes) {
  Start(-1);
  MainPage* main = UIManager::Instance().mainPage.get();
  const float columnHidden = main->btnBox->anchoredPosition.y;
  game.Seconds(CdTime() - 0.5f);
  EXPECT_FALSE(Car()->isFree);
  EXPECT_EQ(Car()->transform().position(), Car()->path.front());  // still away
  game.Seconds(0.6f);
  EXPECT_FALSE(Car()->isFree);  // on its way in
  game.Seconds(DriveInSeconds());
  ASSERT_TRUE(Car()->isFree);
  ASSERT_TRUE(main->freeCoinPop->gameObject().activeSelf());
  const float buttonY = main->freeCoinPop->gameObject().rectTransform<RectTransform>()->anchoredPosition.y;
  EXPECT_EQ(main->btnBox->anchoredPosition.y, buttonY - 80.0f);
  EXPECT_EQ(columnHidden, buttonY + 20.0f);

  TapCar();
  ASSERT_EQ(OpenOffers(), 1);
  auto* page = dynamic_cast<FreeCoinPlane*>(UIManager::Instance().OpenPanels().back());
  const float offer = FreeCoinOffer::Current();
  EXPECT_GT(offer, 0.0f);
  EXPECT_EQ(page->value, offer);
  const float coins = GameData::GameCoin();
  game.Frames(15);                    // the frame has scaled in
  TapOn(page->yesBtn->gameObject());  // advertisements are off in tests: granted at once
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins + offer);
  EXPECT_EQ(OpenOffers(), 0);
  game.Frames(1);
  EXPECT_FALSE(main->freeCoinPop->gameObject().activeSelf());
  EXPECT_EQ(main->btnBox->anchoredPosition.y, columnHidden);

  game.Seconds(60.0f);
  ASSERT_TRUE(TimeManager::Instance().isEvent);  // it has left
  EXPECT_FALSE(Car()->isFree);
  game.Seconds(CdTime());
  game.Seconds(DriveInSeconds());
  EXPECT_TRUE(Car()->isFree) << "the next car comes";
}

// The car's wait is play time kept in the save: a game closed halfway through it meets the car
// after the other half, and a car that came and was not taken comes again at once.
TEST_F(FreeCoinCarTest, TheCarsWaitGoesOnAcrossARestart) {
  Start(-1);
  const auto restart = [this] {
    game.Restart();
    UISystem::Current().SetScreenSize({1080, 1920});
    ASSERT_TRUE(game.LoadScene(1));
    game.Frames(1);
  };
  game.Seconds(CdTime() * 0.5f);
  restart();
  game.Seconds(CdTime() * 0.5f - 1.0f);
  EXPECT_EQ(Car()->transform().position(), Car()->path.front()) << "still away";
  game.Seconds(2.0f + DriveInSeconds());
  ASSERT_TRUE(Car()->isFree) << "the car came after the rest of its wait";
  restart();
  EXPECT_FALSE(Car()->isFree);
  game.Seconds(0.5f + DriveInSeconds());
  EXPECT_TRUE(Car()->isFree) << "a car not taken comes again at once";
}

}  // namespace
}  // namespace cacao
