#include <gtest/gtest.h>

#include "TimingGame.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/pages/MainPage.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/timing/DoublePage.h"
#include "game/timing/SpeedPlane.h"

namespace cacao::test {
namespace {

template <class Page>
Page* Top() {
  // Gives null when the topmost panel is of another type; at least one panel must be open, as
  // back() needs an element.
  return dynamic_cast<Page*>(UIManager::Instance().OpenPanels().back());
}

TEST(SpeedPlane, TheTruckOfferGrantsAHundredSecondsAndRestsForItsCooldown) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(61.0f);  // every speed offer is out
  MainPage* main = UIManager::Instance().mainPage.get();
  ASSERT_TRUE(main->truckSpeedBtn->gameObject().activeSelf());
  GameData::DoubleTruckTime() = 30.0f;
  timing.TapOn(main->truckSpeedBtn->gameObject());
  SpeedPlane* plane = Top<SpeedPlane>();
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->_speedType, SpeedType::truck);
  timing.game.Frames(15);
  timing.TapOn(plane->yesBtn->gameObject());               // advertisements are off in tests: granted at once
  EXPECT_NEAR(GameData::DoubleTruckTime(), 130.0f, 0.5f);  // less the frames the page took to open
  EXPECT_EQ(GameData::DoubleForkliftTime(), 0.0f);
  EXPECT_FALSE(GameData::isTruckSpeed());
  EXPECT_TRUE(GameData::isForkliftSpeed());
  // The badge counts the boost down, the fraction cut off.
  GameData::DoubleTruckTime() = 75.5f;
  timing.game.Frames(1);
  EXPECT_TRUE(main->truckSpeedBox->activeSelf());
  EXPECT_EQ(main->truckSpeedText->text, "01 : 15");
  // The offer rests for its cooldown from the page's closing, then comes back.
  const float rest = GloBalModel::Config(GlobalNum::SpeedUp_CDTime);
  ASSERT_GT(rest, 50.0f);
  timing.game.Seconds(rest - 1.0f);
  EXPECT_FALSE(GameData::isTruckSpeed());
  timing.game.Seconds(1.2f);
  EXPECT_TRUE(GameData::isTruckSpeed());
  EXPECT_EQ(timing.game.world().Find("SpeedPlane"), nullptr);  // gone after its closing tween
}

// A boost lives in memory for the game that took it: the game started again, on the same save at
// the same moment, shows no boost and drives its trucks at their own speed.
TEST(SpeedPlane, ABoostIsGoneWhenTheGameStartsAgain) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(36.0f);  // the truck offer is out
  timing.TapOn(UIManager::Instance().mainPage->truckSpeedBtn->gameObject());
  SpeedPlane* plane = Top<SpeedPlane>();
  ASSERT_NE(plane, nullptr);
  timing.game.Frames(15);
  timing.TapOn(plane->yesBtn->gameObject());
  timing.game.Seconds(1.0f);
  ASSERT_TRUE(UIManager::Instance().mainPage->truckSpeedBox->activeSelf());
  ASSERT_EQ(GameValue::TruckSpeeRatio, 2.0f);

  timing.RestartAfter(0);
  timing.game.Seconds(1.0f);
  EXPECT_FALSE(UIManager::Instance().mainPage->truckSpeedBox->activeSelf());
  EXPECT_EQ(GameValue::TruckSpeeRatio, 1.0f);
}

// The farmers', forklifts' and trucks' boosts sit side by side in the column: each shows its
// own picture there and on the page it opens, so a player tells them apart at a glance.
TEST(SpeedPlane, EachBoostShowsItsOwnPictureOnItsButtonAndItsPage) {
  TimingGame timing;
  timing.Start();
  timing.game.Seconds(61.0f);  // every speed offer is out
  MainPage* main = UIManager::Instance().mainPage.get();
  const Button* buttons[] = {main->workerSpeedBtn.get(), main->forkliftSpeedBtn.get(), main->truckSpeedBtn.get()};
  std::vector<const Sprite*> seen;
  for (const Button* button : buttons) {
    ASSERT_TRUE(button->gameObject().activeSelf());
    const UIImage* icon = nullptr;
    for (Transform* child : button->gameObject().transform().children())
      if (child->gameObject().name().ends_with("Icon")) icon = child->gameObject().GetComponent<UIImage>();
    ASSERT_NE(icon, nullptr) << button->gameObject().name();
    const Sprite* picture = SpriteAtlas::FindSprite(icon->sprite);
    ASSERT_NE(picture, nullptr) << icon->sprite;
    timing.TapOn(button->gameObject());
    SpeedPlane* plane = Top<SpeedPlane>();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Icon->sprite, icon->sprite) << button->gameObject().name();
    for (const Sprite* other : seen) EXPECT_NE(other->uvMin, picture->uvMin) << icon->sprite;
    seen.push_back(picture);
    timing.game.Frames(15);  // the page takes taps once it has opened
    timing.TapOn(plane->closeBtn->gameObject());
    timing.game.Seconds(0.5f);
  }
}

TEST(DoublePage, GrantsFillTheClockToItsMaximumAndOneMoreKeepsIt) {
  TimingGame timing;
  timing.Start();
  GameData::SetDoubleEarningsTime(0.0f);
  const float each = GloBalModel::Config(GlobalNum::DoubleOutputTime);
  const float most = GloBalModel::Config(GlobalNum::DoubleOutputMaxTime);
  const int grants = static_cast<int>(most / each) + 1;
  for (int grant = 1; grant <= grants; ++grant) {
    UIManager::Instance().PushPanel("DoublePlane");
    DoublePage* page = Top<DoublePage>();
    ASSERT_NE(page, nullptr);
    timing.game.Frames(15);
    timing.TapOn(page->yesBtn->gameObject());
    EXPECT_NEAR(GameData::DoubleEarningsTime(), std::min(static_cast<float>(grant) * each, most),
                0.7f * static_cast<float>(grant))
        << grant;  // it runs meanwhile
    timing.game.Frames(20);
  }
  GameData::SetDoubleEarningsTime(3725.5f);  // a frame's step later: 3725 whole seconds
  UIManager::Instance().PushPanel("DoublePlane");
  DoublePage* page = Top<DoublePage>();
  timing.game.Frames(1);
  EXPECT_EQ(page->valueTime->text, "02 : 05");
  EXPECT_NEAR(page->valueProgress->fillAmount, 3725.5f / most, 1e-4f);
  timing.TapOn(page->closeBtn->gameObject());
  EXPECT_FALSE(GameData::isDoubleEarnings());
  // The offer rests for its cooldown from the closing.
  timing.game.Seconds(GloBalModel::Config(GlobalNum::DoubleOutput_CDTime) - 1.0f);
  EXPECT_FALSE(GameData::isDoubleEarnings());
  timing.game.Seconds(1.2f);
  EXPECT_TRUE(GameData::isDoubleEarnings());
}

}  // namespace
}  // namespace cacao::test
