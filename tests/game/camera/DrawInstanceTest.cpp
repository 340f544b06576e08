/*
 * Each test builds a group through the fixture, which runs one frame before handing back the
 * component, so its matrices, visibility and growth states can be read at once. The tests then
 * drive the component by moving the camera, hiding copies or letting game time pass, and read the
 * same fields again.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/World.h"
#include "game/camera/DrawInstance.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// A camera over the origin and a group of six grass tufts placed far away or in view.
class DrawInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cameraObject = game.world().Create("Main Camera");
    cameraObject->transform().SetPosition({0, 30, -30});
    // From 30 up and 30 back, a 45 degree pitch looks straight at the origin.
    cameraObject->transform().SetLocalEulerAngles({45, 0, 0});
    camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 10;
  }
  DrawInstance* Group(glm::vec3 at) {
    GameObject* group = game.world().Create("Grass");
    group->transform().SetPosition(at);
    auto* box = group->AddComponent<BoxCollider>();
    box->size = {12, 2, 4};
    for (int i = 0; i < 6; ++i)
      game.world().Create("Copy", &group->transform())->transform().SetLocalPosition({2.0f * i - 5, 0, 0});
    auto* draw = group->AddComponent<DrawInstance>();
    draw->instanceMesh = "Grass";
    game.Frames(1);
    return draw;
  }
  test::TestGame game;
  Camera* camera = nullptr;
};

TEST_F(DrawInstanceTest, CopiesSitBesideTheirChildrenAndDrawAsOneRun) {
  DrawInstance* draw = Group({0, 0, 0});
  ASSERT_EQ(draw->matrices.size(), 6u);
  // Column 3 holds the translation: child 0 stands at x = 2 * 0 - 5 = -5, and its copy is 0.7 off
  // in x and z.
  EXPECT_EQ(glm::vec3(draw->matrices[0][3]), glm::vec3(-5 + 0.7f, 0, 0.7f));
  RenderFrame frame;
  WorldRenderer::Current().Build(frame, 540, 960);
  ASSERT_EQ(frame.groups().size(), 1u);
  EXPECT_EQ(frame.groups()[0].count, 6u);
}

TEST_F(DrawInstanceTest, GroupOutOfViewRecordsNothingUntilItComesIntoView) {
  DrawInstance* draw = Group({500, 0, 0});
  EXPECT_FALSE(draw->isShow());
  EXPECT_TRUE(draw->buffer.empty());
  // The camera shifts by the group's own 500, giving the view it has of a group at the origin.
  camera->transform().SetPosition({500, 30, -30});
  game.Frames(2);  // at least one fixed step
  EXPECT_TRUE(draw->isShow());
  EXPECT_EQ(draw->buffer.size(), 6u);
}

TEST_F(DrawInstanceTest, HiddenCopiesComeTwoPerGroupAndGrowBackInTenSeconds) {
  DrawInstance* draw = Group({0, 0, 0});
  EXPECT_TRUE(draw->Hidden(0));
  EXPECT_TRUE(draw->Hidden(0));
  EXPECT_FALSE(draw->Hidden(0)) << "both copies of group 0 are already growing";
  EXPECT_EQ(draw->states[0], 0.0f);
  EXPECT_EQ(draw->states[1], 0.0f);
  EXPECT_EQ(draw->states[2], 1.0f);
  // Six copies in pairs make groups 0 to 2; group 7 would start at copy 14.
  EXPECT_FALSE(draw->Hidden(7)) << "a group past the copies hides nothing";
  game.Seconds(5);
  EXPECT_NEAR(draw->states[0], 0.5f, 0.01f);
  // The growth state also scales the drawn copy.
  EXPECT_NEAR(draw->matrices[0][0][0], 0.5f, 0.01f);
  // At 10.1 s in total, growth must have stopped at exactly 1, not run on to 1.01.
  game.Seconds(5.1f);
  EXPECT_EQ(draw->states[0], 1.0f);
  EXPECT_TRUE(draw->Hidden(0));
}

}  // namespace
}  // namespace cacao
