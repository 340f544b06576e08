#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/RectTransformUtility.h"

namespace cacao::test {
namespace {

struct ScreenCase {
  const char* name;
  glm::vec2 screen;
  glm::vec2 canvas;  // the canvas size the screen's shape calls for
  float pixelsPerUnit;
};

class LayoutOnScreens : public ::testing::TestWithParam<ScreenCase> {};

// The screen corners of a rectangle, from its own rectangle through the canvas.
glm::vec4 ScreenBounds(GameObject* go) {
  const auto* rt = go->rectTransform<RectTransform>();
  const glm::vec2 a = RectTransformUtility::LocalPointToScreenPoint(*rt, rt->rect().min);
  const glm::vec2 b = RectTransformUtility::LocalPointToScreenPoint(*rt, rt->rect().max());
  return {a.x, a.y, b.x, b.y};
}

void ExpectBounds(const glm::vec4& got, const glm::vec4& want) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << "coordinate " << i;
}

TEST_P(LayoutOnScreens, CornerCentreAndStretchedRectanglesFollowTheScreenShape) {
  const ScreenCase& c = GetParam();
  UITestScene scene(c.screen);
  // Pinned 20 units in from the top-right corner, 200 x 100.
  GameObject* corner = scene.Box("Corner", nullptr, {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
  // Stretched over the bottom strip, 40 in from both sides, 150 tall.
  GameObject* strip = scene.Box("Strip", nullptr, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-80, 150});
  // A child at the centre of the strip, half its width.
  GameObject* half = scene.Box("Half", strip, {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  UISystem::Current().Layout();

  const auto* canvasRect = scene.canvas->rectTransform<RectTransform>();
  EXPECT_NEAR(canvasRect->size().x, c.canvas.x, 0.01f);
  EXPECT_NEAR(canvasRect->size().y, c.canvas.y, 0.01f);
  const float k = c.pixelsPerUnit;
  const glm::vec2 W = c.canvas;
  ExpectBounds(ScreenBounds(corner), {(W.x - 220) * k, (W.y - 130) * k, (W.x - 20) * k, (W.y - 30) * k});
  ExpectBounds(ScreenBounds(strip), {40 * k, 10 * k, (W.x - 40) * k, 160 * k});
  const float stripWidth = W.x - 80;
  ExpectBounds(ScreenBounds(half), {(40 + stripWidth * 0.25f) * k, 10 * k, (40 + stripWidth * 0.75f) * k, 160 * k});
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutOnScreens,
                         ::testing::Values(ScreenCase{"reference", {1080, 1920}, {1080, 1920}, 1.0f},
                                           ScreenCase{"tallPhone", {1080, 2280}, {1080, 2280}, 1.0f},
                                           ScreenCase{"smallWindow", {540, 960}, {1080, 1920}, 0.5f},
                                           ScreenCase{"wideTablet", {1600, 1920}, {1600, 1920}, 1.0f},
                                           ScreenCase{"landscape", {1920, 1080}, {3413.333f, 1920}, 0.5625f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Layout, CodeMovesThroughTheLocalPositionBecomeTheAnchoredPosition) {
  UITestScene scene;
  GameObject* box = scene.Box("Box", nullptr, {0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -100}, {50, 50});
  auto* rt = box->rectTransform<RectTransform>();
  UISystem::Current().Layout();
  // Anchored top-left on a 1080 x 1920 canvas centred on its origin.
  EXPECT_FLOAT_EQ(rt->localPosition().x, -540 + 100);
  EXPECT_FLOAT_EQ(rt->localPosition().y, 960 - 100);

  rt->SetLocalPosition(rt->localPosition() + glm::vec3(0, 80, 0));  // a local move up by 80
  UISystem::Current().Layout();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, -20);

  rt->anchoredPosition.x = 300;  // an anchored move
  UISystem::Current().Layout();
  EXPECT_FLOAT_EQ(rt->localPosition().x, -540 + 300);
}

TEST(Layout, ALocalPositionSetBeforeTheFirstLayoutPlacesTheElement) {
  UITestScene scene;
  GameObject* tip = scene.Box("Tip", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -500}, {300, 80});
  tip->transform().SetLocalPosition({0, 200, 0});
  UISystem::Current().Layout();
  EXPECT_FLOAT_EQ(tip->rectTransform<RectTransform>()->anchoredPosition.y, 200);
}

TEST(Layout, ScreenPointsMapIntoRotatedAndScaledRectangles) {
  UITestScene scene;
  GameObject* box = scene.Centered("Box", nullptr, {0, 0}, {200, 100});
  box->transform().SetLocalEulerAngles({0, 0, 90});
  box->transform().SetLocalScale({2, 2, 1});
  UISystem::Current().Layout();
  const auto& rt = *box->rectTransform<RectTransform>();
  glm::vec2 local;
  // 150 canvas units above the centre: turned a quarter and doubled, that is x = 75 inside.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, scene.Screen({0, 150}), local));
  EXPECT_NEAR(local.x, 75, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, scene.Screen({0, 190})));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, scene.Screen({150, 0})));
  // Seen edge-on, no point of the rectangle is under the finger.
  box->transform().SetLocalScale({0, 2, 1});
  UISystem::Current().Layout();
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, scene.Screen({0, 0}), local));
}

}  // namespace
}  // namespace cacao::test
