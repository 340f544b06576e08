#include <gtest/gtest.h>

#include "OffscreenPicture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/PluginManager.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

// Dark chocolate: red above green above blue, all low.
bool IsChocolate(const Picture& p, int x, int y) {
  const auto c = p.At(x, y);
  return c.r < 90 && c.r > c.b && c.g >= c.b;
}

// The sponsored break covers the whole game, world and interface, with its cream card.
TEST(AdCardPicture, TheBreakCoversTheGameWithItsCard) {
  Screen::SetSize(540, 960);
  TestGame game(1, "\"ads\": \"local\"");
  UISystem::Current().SetScreenSize({540, 960});
  ASSERT_TRUE(game.Launch());
  for (int frame = 0; frame < 600 && game.engine().scenes().activeSceneIndex() != 1; ++frame) game.Frames(1);
  game.Seconds(1.0f);  // the launch screen has gone
  PluginManager::Instance()->ShowRewardsAd([](bool) {});
  game.Frames(10);
  const Picture picture = RenderOffscreen("ad-card.png");
  ASSERT_FALSE(picture.empty());
  for (const auto& [x, y] : {std::pair{20, 20}, std::pair{520, 30}, std::pair{30, 930}, std::pair{270, 940}}) {
    EXPECT_TRUE(IsChocolate(picture, x, y)) << x << "," << y;
  }
  const auto middle = picture.At(270, 560);  // inside the card, below its picture
  EXPECT_GT(middle.r, 220);
  EXPECT_GT(middle.g, 210);
  // The title is written in cocoa on the cream: dark pixels in its band.
  int dark = 0;
  for (int y = 270; y < 320; ++y) {
    for (int x = 120; x < 420; ++x) dark += picture.At(x, y).r < 140;
  }
  EXPECT_GT(dark, 200);
  AnalyticsLog::Current().Close();
}

}  // namespace
}  // namespace cacao::test
