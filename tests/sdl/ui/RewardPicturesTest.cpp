#include <gtest/gtest.h>

#include "OffscreenPicture.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/SystemClock.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "game/state/GameData.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

constexpr std::int64_t kNow = 2'000'000'000;  // 2033-05-18, after the build

glm::vec2 CentreOf(const GameObject& object) {
  UISystem::Current().Layout();
  const auto& rt = *object.rectTransform<RectTransform>();
  return RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center());
}

class RewardPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    SystemClock::SetWallSource([] { return kNow; });
    Screen::SetSize(540, 960);
    UISystem::Current().SetScreenSize({540, 960});
    game.engine().store().SetInt("GuideCount", -1);
  }
  void TearDown() override { SystemClock::SetWallSource({}); }
  TestGame game;
};

// Three hours away: the cream page over the darkened game, the amount and its breakdown.
TEST_F(RewardPictures, TheOfflinePageStandsOverTheDarkenedGame) {
  game.engine().store().SetInt("GameOnlineTime", static_cast<int>(kNow) - 3 * 3600);
  game.LoadScene(1);
  game.Frames(20);  // scaled in
  ASSERT_EQ(UIManager::Instance().OpenPanels().size(), 2u);
  const Picture picture = RenderOffscreen("offline-page.png");
  ASSERT_FALSE(picture.empty());
  const auto corner = picture.At(10, 10);  // the backdrop darkens the world
  EXPECT_LT(corner.r, 140);
  const auto cream = picture.At(60, 480);  // inside the frame, left of the texts
  EXPECT_GT(cream.r, 220);
  EXPECT_GT(cream.g, 210);
}

// A running truck boost: its badge, dark with light digits, under the truck's offer.
TEST_F(RewardPictures, ARunningTruckBoostShowsItsBadge) {
  game.LoadScene(1);
  game.Seconds(27.0f);  // the truck offer is out
  GameData::DoubleTruckTime() = 75.5f;
  game.Frames(1);
  MainPage* main = UIManager::Instance().mainPage.get();
  ASSERT_TRUE(main->truckSpeedBox->activeInHierarchy());
  const Picture picture = RenderOffscreen("truck-boost-badge.png");
  ASSERT_FALSE(picture.empty());
  const glm::vec2 badge = CentreOf(*main->truckSpeedBox);
  // Screen points count from the bottom, the picture's rows from the top.
  int dark = 0, light = 0;
  for (int dy = -8; dy <= 8; ++dy) {
    for (int dx = -30; dx <= 30; ++dx) {
      const auto c = picture.At(static_cast<int>(badge.x) + dx, 960 - static_cast<int>(badge.y) + dy);
      dark += c.r < 90;
      light += c.r > 200 && c.g > 200;
    }
  }
  EXPECT_GT(dark, 100);
  EXPECT_GT(light, 10);  // the digits
}

}  // namespace
}  // namespace cacao::test
