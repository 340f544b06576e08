// The tutorial's darkening drawn off screen: the screen is shaded everywhere but the hole,
// which the stencil keeps clear, so the spot to tap shows as it is.
#include <gtest/gtest.h>

#include "OffscreenPicture.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UISystem.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideData.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

float Brightness(const Picture& picture, int x, int y) {
  const glm::u8vec4 p = picture.At(x, y);
  return (p.r + p.g + p.b) / 3.0f;
}

TEST(TutorialPicture, TheScreenDarkensAroundTheHoleAndTheHoleShowsTheWorldAsItIs) {
  Resources::SetRoot(Resources::DefaultRoot());
  Screen::SetSize(540, 960);
  UISystem::Current().SetScreenSize({540, 960});
  TestGame game;
  game.LoadScene(1);
  game.Frames(2);
  // Straight to the plantation's hole step, the camera where it is.
  GuideData::SetGuideCount(2);
  GuideController::Instance->ShowGuide();
  game.Frames(1);
  const Picture guided = RenderOffscreen("tutorial-hole.png");
  GuideController::Instance->ClearGuide();
  game.Frames(1);
  const Picture plain = RenderOffscreen("tutorial-none.png");
  ASSERT_FALSE(guided.empty());
  ASSERT_FALSE(plain.empty());

  // The hole is 100 canvas units (50 pixels here) wide at the centre; the pointer stands above it.
  for (const glm::ivec2 in : {glm::ivec2(270, 490), glm::ivec2(250, 500), glm::ivec2(290, 500)}) {
    EXPECT_NEAR(Brightness(guided, in.x, in.y), Brightness(plain, in.x, in.y), 3.0f) << in.x << "," << in.y;
  }
  for (const glm::ivec2 out : {glm::ivec2(270, 560), glm::ivec2(150, 480), glm::ivec2(400, 800), glm::ivec2(40, 900)}) {
    EXPECT_LT(Brightness(guided, out.x, out.y), 0.6f * Brightness(plain, out.x, out.y) + 1.0f) << out.x << "," << out.y;
  }
}

}  // namespace
}  // namespace cacao::test
