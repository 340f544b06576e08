/*
 * Checks the orthographic camera's conversions between world, viewport and screen, its rays and
 * its visibility test. The fixture sets one screen size and one camera tilted 45 degrees down, and
 * the expected numbers follow from that geometry. The screen size is static state, so SetUp sets
 * it anew for each test.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    GameObject* go = game.world().Create("Main Camera");
    go->transform().SetPosition({10, 37, -27});
    go->transform().SetLocalEulerAngles({45, 0, 0});
    camera = go->AddComponent<Camera>();
    // The view is 40 high and, at 540 by 960, 22.5 wide: 11.25 to either side of the camera.
    camera->orthographicSize = 20;
  }
  test::TestGame game;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, LooksAlongItsForwardAndCentresWhatItLooksAt) {
  EXPECT_EQ(Camera::main(), camera);
  // 45 degrees down from 37 up: the middle of the view is on the ground 37 ahead.
  const glm::vec3 centre = camera->WorldToViewportPoint({10, 0, 10});
  EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
  // The z of a viewport point is the distance along the view direction: 37 down and 37 ahead make
  // about 52.3.
  EXPECT_NEAR(centre.z, 37.0f * std::sqrt(2.0f), 1e-3f);
  // x grows to the right, farther ground appears higher.
  EXPECT_GT(camera->WorldToViewportPoint({15, 0, 10}).x, 0.5f);
  // Ten farther along the ground is about 7.07 up in the view, 0.18 of its height of 40, so y is
  // near 0.68.
  EXPECT_GT(camera->WorldToViewportPoint({10, 0, 20}).y, 0.5f);
  // Half the view's height is the orthographic size.
  const glm::vec3 top = camera->ViewportToWorldPoint({0.5f, 1.0f, 10.0f});
  const glm::vec3 mid = camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f});
  EXPECT_NEAR(glm::length(top - mid), 20.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenViewportAndWorldRoundTrip) {
  // The last two points lie 15 and 14 to the side, beyond the view's 11.25, so the conversions
  // must not clamp to the screen.
  for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(25, 3, 18), glm::vec3(-4, 0, 40)}) {
    const glm::vec3 screen = camera->WorldToScreenPoint(p);
    const glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-3f);
    // A ray through the point's screen position passes through the point.
    const Ray ray = camera->ScreenPointToRay(screen);
    // The dot product is the distance to the point of the ray nearest to p, given a unit
    // direction.
    const glm::vec3 along = ray.GetPoint(glm::dot(p - ray.origin, ray.direction));
    EXPECT_NEAR(glm::length(along - p), 0.0f, 1e-3f);
  }
  EXPECT_NEAR(camera->ScreenToViewportPoint({270, 960, 0}).y, 1.0f, 1e-6f);
}

TEST_F(CameraTest, SeesBoxesInsideItsViewOnly) {
  EXPECT_TRUE(camera->Sees(Bounds({10, 0, 10}, {2, 2, 2})));
  // The box's corners all fall outside the view, so testing corners alone would miss it.
  EXPECT_TRUE(camera->Sees(Bounds({10, 0, 10}, {500, 1, 500}))) << "a box larger than the view";
  EXPECT_FALSE(camera->Sees(Bounds({200, 0, 10}, {2, 2, 2})));
  EXPECT_FALSE(camera->Sees(Bounds({10, 0, -200}, {2, 2, 2})));
}

TEST_F(CameraTest, ZeroScreenSizeKeepsTheLastRealOne) {
  // A height of zero would leave the aspect without a finite value, so the 540 by 960 from SetUp
  // must stay.
  Screen::SetSize(0, 0);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_TRUE(std::isfinite(camera->aspect()));
}

}  // namespace
}  // namespace cacao
