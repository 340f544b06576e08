/*
 * Checks what a ray hits among box colliders, and where a ray meets a plane. The fixture's Box
 * puts a collider into a fresh world, and the tests cast rays at it right after moving, turning,
 * disabling or destroying it. No frame is run in between, so such changes must count for the very
 * next cast.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class RaycastTest : public ::testing::Test {
 protected:
  // The size is the full extent, not half of it: a size of 2 reaches 1 to either side of the
  // position.
  GameObject* Box(const char* name, glm::vec3 at, glm::vec3 size, const char* layer = "Default") {
    GameObject* go = game.world().Create(name);
    go->transform().SetPosition(at);
    go->SetLayer(Layers::NameToLayer(layer));
    go->AddComponent<BoxCollider>()->size = size;
    return go;
  }
  const Ray down{glm::vec3(0, 50, 0), glm::vec3(0, -1, 0)};
  test::TestGame game;
};

// High reaches up to y = 6, so a ray from 50 hits it after 44. A length of 40 ends at y = 10,
// above both boxes.
TEST_F(RaycastTest, NearestColliderOnTheAskedLayersIsHit) {
  Box("Low", {0, 0, 0}, {2, 2, 2});
  Box("High", {0, 5, 0}, {2, 2, 2}, "Clickable");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.gameObject->name(), "High");
  EXPECT_NEAR(hit.distance, 44.0f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 6.0f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(down, hit, 1000, Layers::Mask("Default")));
  EXPECT_EQ(hit.gameObject->name(), "Low");
  EXPECT_FALSE(Physics::Raycast(down, hit, 40.0f)) << "too short to reach either";
  EXPECT_FALSE(Physics::Raycast(down, hit, 1000, Layers::Mask("FreeCoin")));
}

TEST_F(RaycastTest, TurnedAndScaledBoxesAreHitWhereTheyAre) {
  GameObject* bar = Box("Bar", {0, 0, 0}, {10, 1, 1});
  RaycastHit hit;
  const Ray atEnd(glm::vec3(4, 50, 0), glm::vec3(0, -1, 0));
  ASSERT_TRUE(Physics::Raycast(atEnd, hit));
  // The ray at x = 4 hit the bar while it spanned x from -5 to 5. After the turn it spans only
  // -0.5 to 0.5 there.
  bar->transform().SetLocalEulerAngles({0, 90, 0});  // now the bar lies along z
  EXPECT_FALSE(Physics::Raycast(atEnd, hit));
  EXPECT_TRUE(Physics::Raycast(Ray(glm::vec3(0, 50, 4), glm::vec3(0, -1, 0)), hit));
  // The scale applies along the bar's own x, before the turn, so it shortens the world's z: from 5
  // either way to 2.5, and z = 4 is now missed.
  bar->transform().SetLocalScale({0.5f, 1, 1});  // half as long
  EXPECT_FALSE(Physics::Raycast(Ray(glm::vec3(0, 50, 4), glm::vec3(0, -1, 0)), hit));
  EXPECT_NEAR(bar->GetComponent<BoxCollider>()->bounds().size().z, 5.0f, 1e-4f);
}

TEST_F(RaycastTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
  GameObject* a = Box("A", {0, 0, 0}, {2, 2, 2});
  RaycastHit hit;
  a->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(down, hit));
  a->SetActive(true);
  a->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(down, hit));
  a->GetComponent<BoxCollider>()->SetEnabled(true);
  // Hitting it again proves that the miss after the destruction isn't left over from the
  // disabling.
  EXPECT_TRUE(Physics::Raycast(down, hit));
  game.world().DestroyImmediate(a);
  EXPECT_FALSE(Physics::Raycast(down, hit));
}

TEST(Plane, RayParallelOrPointingAwayMissesTheGround) {
  const Plane ground(glm::vec3(0, 1, 0), glm::vec3(0));
  float enter = 0;
  EXPECT_FALSE(ground.Raycast(Ray(glm::vec3(0, 5, 0), glm::vec3(1, 0, 0)), enter));
  EXPECT_FALSE(ground.Raycast(Ray(glm::vec3(0, 5, 0), glm::vec3(0, 1, 0)), enter));
  ASSERT_TRUE(ground.Raycast(Ray(glm::vec3(0, 5, 0), glm::vec3(0, -1, 1)), enter));
  // The ray sinks 5 while moving 5 sideways, so it travels about 7.07. That holds because the
  // distance is measured along a unit direction; with (0, -1, 1) taken as it is, the result would
  // be 5.
  EXPECT_NEAR(enter, 5.0f * std::sqrt(2.0f), 1e-4f);
}

}  // namespace
}  // namespace cacao
