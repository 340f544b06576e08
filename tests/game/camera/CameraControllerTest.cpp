#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/input/UiPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

constexpr int kGameScene = 1;

// The real game scene, a portrait phone screen, and the taps it hears. The interface's
// own layout is not what these rules are about: it is taken as covering nothing.
class CameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UiPointer::SetHitTest([](glm::vec2) { return false; });
    Open(540, 960);
  }
  void TearDown() override {
    UiPointer::SetHitTest({});
    Screen::SetSize(540, 960);
  }
  void Open(int width, int height) {
    Screen::SetSize(width, height);
    game.SkipTutorial();  // the tutorial's mask would take the taps
    ASSERT_TRUE(game.LoadScene(kGameScene));
    controller = CameraController::Instance();
    ASSERT_NE(controller, nullptr);
    game.Frames(2);
    controller->onClickEvent.AddListener([this](GameObject* tapped) { taps.push_back(tapped ? tapped->name() : ""); });
  }
  Camera& view() { return *controller->cam; }
  // The screen point (from the bottom left) of a world point.
  glm::vec2 ScreenOf(const char* path) {
    GameObject* target = game.world().Find(path);
    EXPECT_NE(target, nullptr) << path;
    return glm::vec2(view().WorldToScreenPoint(target->transform().position()));
  }
  void Play(ScriptedInput& script) {
    while (!script.finished()) game.Frames(1);
    game.Frames(1);
  }
  float LeftEdgeInView() {
    return view().WorldToViewportPoint(game.world().Find("/Bounds/Left")->transform().position()).x;
  }

  test::TestGame game;
  CameraController* controller = nullptr;
  std::vector<std::string> taps;
};

TEST_F(CameraControllerTest, ShortStillTapOnTheFactoryRaisesTheTapEvent) {
  ScriptedInput script;
  script.Tap(ScreenOf("/Factory/Target"));
  Play(script);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], "Factory");
}

TEST_F(CameraControllerTest, LongPressesDragsAndPinchesAreNoTaps) {
  const glm::vec2 factory = ScreenOf("/Factory/Target");
  struct Case {
    const char* what;
    std::function<void(ScriptedInput&)> play;
  };
  const Case cases[] = {
      {"held 0.6 s", [&](ScriptedInput& s) { s.Tap(factory, 36); }},
      {"moved 6 % of the width", [&](ScriptedInput& s) { s.Drag(factory, factory + glm::vec2(0.06f * 540, 0), 2); }},
      {"two fingers", [&](ScriptedInput& s) { s.Pinch(factory, 100, 100, 2); }},
  };
  for (const Case& c : cases) {
    ScriptedInput script;
    c.play(script);
    Play(script);
    EXPECT_TRUE(taps.empty()) << c.what;
    taps.clear();
  }
  // Held just under the limit it is still a tap.
  ScriptedInput script;
  script.Tap(factory, 28);
  Play(script);
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(CameraControllerTest, TapOverTheInterfaceNeverReachesTheWorld) {
  UiPointer::SetHitTest([](glm::vec2) { return true; });
  ScriptedInput script;
  script.Tap(ScreenOf("/Factory/Target"));
  Play(script);
  EXPECT_TRUE(taps.empty());
}

// The rig looks at the town from a corner (turned about the vertical): a drag across the
// screen moves the camera across the screen, along the rig's own right, never askew.
TEST_F(CameraControllerTest, DragPansByTheFingersGroundTravelThenCoastsWithDamping) {
  const glm::vec3 across = controller->transform().right();
  const glm::vec3 ahead = controller->transform().forward();
  ASSERT_LT(std::abs(across.z), 0.99f) << "the scene's rig is turned";
  const glm::vec3 before = view().transform().position();
  ScriptedInput script;
  // 100 pixels to the right in 10 frames, then held still so no velocity is left.
  script.Drag({270, 480}, {370, 480}, 10, 3);
  Play(script);
  const float unitsPerPixel = 2.0f * view().orthographicSize / 960.0f;
  const glm::vec3 moved = view().transform().position() - before;
  EXPECT_NEAR(glm::dot(moved, across), -100 * unitsPerPixel, 0.05f) << "the world follows the finger";
  EXPECT_NEAR(glm::dot(moved, ahead), 0.0f, 0.05f);
  EXPECT_NEAR(moved.y, 0.0f, 1e-4f);

  // A flick leaves a velocity that keeps 93 % per frame.
  ScriptedInput flick;
  flick.Drag({270, 480}, {300, 480}, 3);
  while (!flick.finished()) game.Frames(1);
  game.Frames(1);
  const float v0 = controller->panVelocity().x;
  ASSERT_GT(std::abs(v0), 0.01f);
  game.Frames(1);
  EXPECT_NEAR(controller->panVelocity().x, v0 * 0.93f, 1e-4f);
}

// Whichever way the player drags, the marker on that side stays just outside the view, and
// every corner of the screen still looks at the ground, never past the map's edge.
TEST_F(CameraControllerTest, PanAndZoomStayInsideTheBoundaries) {
  struct Case {
    const char* marker;
    glm::vec2 from, to;
    int axis;      // 0: across the screen, 1: up it
    float inside;  // the marker's viewport coordinate must not pass this towards the middle
    float side;    // -1: it must stay below, +1: above
  } cases[] = {{"/Bounds/Left", {100, 480}, {500, 480}, 0, 0.0f, -1},
               {"/Bounds/Right", {500, 480}, {100, 480}, 0, 1.0f, 1},
               {"/Bounds/Down", {270, 800}, {270, 100}, 1, 0.0f, -1},
               {"/Bounds/Up", {270, 100}, {270, 800}, 1, 1.0f, 1}};
  GameObject* ground = game.world().Find("/Ground");
  ASSERT_NE(ground, nullptr);
  const glm::vec3 groundHalf = ground->transform().localScale() * 0.5f;
  for (const Case& c : cases) {
    for (int i = 0; i < 10; ++i) {
      ScriptedInput script;
      script.Drag(c.from, c.to, 4);
      Play(script);
    }
    game.Seconds(3);
    const float at = view().WorldToViewportPoint(game.world().Find(c.marker)->transform().position())[c.axis];
    EXPECT_GE(c.side * (at - c.inside), -0.01f) << c.marker << " stays out of view";
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(540, 0), glm::vec2(0, 960), glm::vec2(540, 960)}) {
      const Ray ray = view().ScreenPointToRay(glm::vec3(corner, 0));
      const glm::vec3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y) - ground->transform().position();
      EXPECT_TRUE(std::abs(hit.x) < groundHalf.x && std::abs(hit.z) < groundHalf.z)
          << c.marker << ": the corner " << corner.x << "," << corner.y << " looks past the ground";
    }
  }
  // Zoom out with the wheel as far as it goes: the size stops at the largest allowed.
  for (int i = 0; i < 30; ++i) {
    ScriptedInput script;
    script.Wheel({270, 480}, -5);
    Play(script);
  }
  game.Seconds(3);
  EXPECT_LE(view().orthographicSize, controller->maxSize);
  EXPECT_GE(view().orthographicSize, controller->minSize);
  EXPECT_LE(LeftEdgeInView(), 0.0f) << "zooming out pushes the view back inside";
}

TEST_F(CameraControllerTest, PinchSpreadingZoomsInAndFingersOnOneSpotStayFinite) {
  const float start = view().orthographicSize;
  ScriptedInput spread;
  spread.Pinch({270, 480}, 100, 400, 10);
  Play(spread);
  EXPECT_LT(view().orthographicSize, start);
  EXPECT_GE(view().orthographicSize, controller->minSize);

  const float before = view().orthographicSize;
  ScriptedInput same;
  same.Pinch({270, 480}, 0, 0, 10);
  Play(same);
  EXPECT_TRUE(std::isfinite(view().orthographicSize));
  EXPECT_NEAR(view().orthographicSize, before, 0.5f);
}

TEST_F(CameraControllerTest, LockedCameraIgnoresDragsButStillHearsTaps) {
  controller->SetLockMoveAndScale(true);
  const glm::vec3 before = view().transform().position();
  ScriptedInput drag;
  drag.Drag({100, 480}, {400, 480}, 5);
  Play(drag);
  EXPECT_EQ(view().transform().position(), before);
  ScriptedInput tap;
  tap.Tap(ScreenOf("/Factory/Target"));
  Play(tap);
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(CameraControllerTest, FocusFliesTheRigBehindThePointAndRemembersTheSize) {
  const float sizeBefore = view().orthographicSize;
  bool done = false;
  const glm::vec3 office = game.world().Find("/Office/Target")->transform().position();
  controller->Focus(
      office, 25, 37, [&] { done = true; }, 0.3f);
  EXPECT_EQ(controller->curSize(), sizeBefore);
  game.Seconds(0.5f);
  EXPECT_TRUE(done);
  const glm::vec3 rig = controller->transform().position();
  const glm::vec3 behind = office - controller->transform().forward() * 37.0f;
  EXPECT_NEAR(rig.x, behind.x, 1e-3f);
  EXPECT_NEAR(rig.z, behind.z, 1e-3f);
  // The camera now looks at the office: it projects to the middle of the screen.
  const glm::vec3 v = view().WorldToViewportPoint(office);
  EXPECT_NEAR(v.x, 0.5f, 0.01f);
  EXPECT_NEAR(v.y, 0.5f, 0.01f);
}

// The starting size follows the screen's shape; the farthest zoom is the scene's on a 9:16
// screen, 7 less on a tablet and wider on a taller phone, so that it still spans the works.
TEST(CameraControllerScreens, StartingSizeAndFarthestZoomFollowTheScreenShape) {
  struct Case {
    int width, height;
    float size;
    float farthest;  // times the 9:16 screen's, or less 7 (negative)
  } cases[] = {{1080, 1920, 26, 1.0f}, {1080, 2340, 29, (2340.0f / 1080.0f) / (16.0f / 9.0f)}, {1536, 2048, 22, -7}};
  float sixteenNinths = 0.0f;
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    test::TestGame game;
    game.SkipTutorial();
    ASSERT_TRUE(game.LoadScene(kGameScene));
    CameraController* controller = CameraController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->cam->orthographicSize, c.size) << c.width << "x" << c.height;
    if (sixteenNinths == 0.0f) sixteenNinths = controller->maxSize;
    const float expected = c.farthest > 0 ? sixteenNinths * c.farthest : sixteenNinths + c.farthest;
    EXPECT_NEAR(controller->maxSize, expected, 1e-3f) << c.width << "x" << c.height;
  }
  Screen::SetSize(540, 960);
}

// Zoomed all the way out on a phone, the player sees the whole works at once: every tree,
// the factory, the office and the toll gate, and the view stays still there.
TEST(CameraControllerScreens, ZoomedAllTheWayOutTheWholeWorksIsInView) {
  for (glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
    Screen::SetSize(screen.x, screen.y);
    UiPointer::SetHitTest([](glm::vec2) { return false; });
    test::TestGame game;
    game.SkipTutorial();
    ASSERT_TRUE(game.LoadScene(kGameScene));
    CameraController* controller = CameraController::Instance();
    ASSERT_NE(controller, nullptr);
    const glm::vec2 middle = glm::vec2(screen) * 0.5f;
    for (int i = 0; i < 40; ++i) {
      ScriptedInput script;
      script.Wheel(middle, -5);
      while (!script.finished()) game.Frames(1);
    }
    game.Seconds(4);
    Camera& view = *controller->cam;
    EXPECT_NEAR(view.orthographicSize, controller->maxSize, 1e-3f);
    std::vector<std::string> places = {"/Factory/Target", "/Office/Target", "Toll", "/Plantation/Target"};
    for (int i = 0; i < 60; ++i)
      places.push_back("/Plantation/Trees/TreePoint_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    const glm::vec3 settled = view.transform().position();
    for (const std::string& place : places) {
      const GameObject* object = game.world().Find(place);
      ASSERT_NE(object, nullptr) << place;
      const glm::vec3 v = view.WorldToViewportPoint(object->transform().position());
      EXPECT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f)
          << place << " at " << v.x << "," << v.y << " on " << screen.x << "x" << screen.y;
    }
    game.Seconds(1);
    EXPECT_LT(glm::length(view.transform().position() - settled), 0.05f) << "the view settles";
  }
  UiPointer::SetHitTest({});
  Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace cacao
