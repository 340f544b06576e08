/*
 * Sets up small worlds and checks what their drawing components put into a RenderFrame: mesh
 * instances in groups, shadows, labels and particles. The fixture supplies a camera that looks
 * down at the origin from 20 up and 20 back. A test adds its objects, runs the game for a frame
 * and then calls Build. Each Build fills the same frame anew, so what was read from it earlier is
 * out of date after the next call.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class DrawablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* eye = game.world().Create("Main Camera");
    eye->transform().SetPosition({0, 20, -20});
    eye->transform().SetLocalEulerAngles({45, 0, 0});
    eye->AddComponent<Camera>()->orthographicSize = 10;
  }
  // Returns the fixture's own frame, so a check can follow the call directly or look at frame
  // afterwards.
  RenderFrame& Build() {
    WorldRenderer::Current().Build(frame, 540, 960);
    return frame;
  }
  test::TestGame game;
  RenderFrame frame;
};

TEST_F(DrawablesTest, MeshRenderersOfOneMeshShareARunAndUnknownMeshesAreReportedOnce) {
  LogCapture log;
  for (const char* mesh : {"Crate", "Crate", "Windmill"}) {
    game.world().Create(mesh)->AddComponent<MeshRenderer>()->mesh = mesh;
  }
  game.Frames(1);
  Build();
  ASSERT_EQ(frame.groups().size(), 1u);
  EXPECT_EQ(frame.groups()[0].count, 2u);
  // A second build comes before the log is counted: a report on each build would give 2.
  Build();
  EXPECT_EQ(log.Count("no mesh named \"Windmill\""), 1);
  // Both crates have the same name and only the one that Find returns is switched off, so one
  // instance is left.
  game.world().Find("Crate")->SetActive(false);
  Build();
  EXPECT_EQ(frame.groups()[0].count, 1u) << "inactive objects draw nothing";
}

TEST_F(DrawablesTest, MeshesWhollyOutsideTheViewAreLeftOut) {
  auto place = [&](const char* name, glm::vec3 at, glm::vec3 scale, float yaw) {
    GameObject* go = game.world().Create(name);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(scale);
    go->transform().SetLocalEulerAngles({0, yaw, 0});
    go->AddComponent<MeshRenderer>()->mesh = "Box";
  };
  place("Far", {300, 0, 0}, glm::vec3(1), 0);
  // Centred far to the side but long enough, once turned, to reach into the view.
  place("LongArm", {40, 0, 0}, {1, 1, 90}, 90);
  place("Near", {0, 0, 0}, glm::vec3(1), 0);
  game.Frames(1);
  Build();
  ASSERT_EQ(frame.groups().size(), 1u);
  // The two are Near and LongArm. The arm's centre at x 40 is out of view, so a test of centres
  // alone would drop it.
  EXPECT_EQ(frame.groups()[0].count, 2u);
  frame.camera.cull = false;
  // The same spot as Far, which was left out above, counts as in view once culling is off.
  EXPECT_TRUE(frame.InView(glm::translate(glm::mat4(1), glm::vec3(300, 0, 0)), glm::vec3(0), glm::vec3(0.5f)));
}

// A shadow lies flat on the ground under its object however high the object stands, as
// wide as the footprint times the object's scale and turned with it; no footprint, no shadow.
TEST_F(DrawablesTest, AShadowLiesFlatUnderItsObjectTurnedAndScaledWithIt) {
  GameObject* roof = game.world().Create("Roof");
  roof->transform().SetPosition({2, 6, 3});
  roof->transform().SetLocalScale({2, 1, 3});
  roof->transform().SetLocalEulerAngles({0, 90, 0});
  MeshRenderer* model = roof->AddComponent<MeshRenderer>();
  model->mesh = "Box";
  game.world().Create("Crate")->AddComponent<MeshRenderer>()->mesh = "Crate";  // casts none
  model->shadow = {1.5f, 1.0f};
  game.Frames(1);
  Build();
  const MeshId shadowMesh = WorldRenderer::Current().meshes().Find("Shadow");
  ASSERT_NE(shadowMesh, kNoMesh);
  ASSERT_TRUE(WorldRenderer::Current().meshes().Get(shadowMesh).translucent);
  // Shadows are drawn as instances of a mesh of their own. A group is a run in the frame's
  // instance list, starting at first and count long; the loop condition skips groups of other
  // meshes.
  std::vector<glm::mat4> shadows;
  for (const InstanceGroup& g : frame.groups()) {
    for (std::uint32_t i = 0; g.mesh == shadowMesh && i < g.count; ++i)
      shadows.push_back(frame.instances()[g.first + i].model);
  }
  ASSERT_EQ(shadows.size(), 1u) << "one shadow: the crate has no footprint";
  // In a glm matrix the first index is the column: 0 and 2 show where the model's x and z axes end
  // up, with their lengths, and 3 is the position.
  const glm::mat4& flat = shadows[0];
  EXPECT_LT(flat[3].y, 0.1f) << "on the ground, not at the roof's height";
  EXPECT_NEAR(flat[3].x, 2.0f, 1.0f);
  EXPECT_NEAR(flat[3].z, 3.0f, 1.0f);
  // Turned a quarter with the object: its width (1.5 x 2) now runs along the world's z.
  EXPECT_NEAR(std::abs(flat[0].z), 3.0f, 1e-4f);
  // The depth is 1.0 x 3 = 3 and now runs along the world's x. The sign depends on the direction
  // of the turn, hence the abs.
  EXPECT_NEAR(std::abs(flat[2].x), 3.0f, 1e-4f);
  // Neither axis may rise or fall, or the shadow would be tilted.
  EXPECT_NEAR(flat[0].y, 0.0f, 1e-6f);
  EXPECT_NEAR(flat[2].y, 0.0f, 1e-6f);
}

TEST_F(DrawablesTest, LabelsGrowWithTheirObjectAndVanishAtScaleZero) {
  GameObject* label = game.world().Create("Coin");
  auto* text = label->AddComponent<TextMesh>();
  text->SetText("+150");
  text->fontSize = 30;
  // At one pixel per unit the height is the font size times the object's scale, so a scale of 0.5
  // gives 30 x 0.5 = 15 below.
  text->pixelsPerUnit = 1.0f;
  game.Frames(1);
  ASSERT_EQ(Build().texts().size(), 1u);
  // The frame holds the characters; a text entry only says where its own begin and how many there
  // are.
  EXPECT_EQ(frame.Text(frame.texts()[0].first, frame.texts()[0].length), "+150");
  label->transform().SetLocalScale(glm::vec3(0.5f));
  EXPECT_FLOAT_EQ(Build().texts()[0].height, 15.0f);
  label->transform().SetLocalScale(glm::vec3(0.0f));
  EXPECT_TRUE(Build().texts().empty());
}

TEST_F(DrawablesTest, BurstEmitsForItsDurationThenDiesOut) {
  auto* burst = game.world().Create("Sparks")->AddComponent<ParticleBurst>();
  // Sparks are sent out until 0.5 s and live 0.4 s, so the last are gone by about 0.9 s. The
  // checks fall at 0.3 s, while it emits, at 0.6 s, when only old sparks remain, and at 1.1 s,
  // when none do.
  burst->duration = 0.5f;
  burst->lifetime = 0.4f;
  burst->rate = 40;
  game.Frames(1);
  EXPECT_FALSE(burst->isPlaying());
  burst->Play();
  game.Seconds(0.3f);
  EXPECT_TRUE(burst->isEmitting());
  // A rate of 40 over 0.3 s makes about 12, so more than 5 leaves room for uneven frame steps.
  EXPECT_GT(Build().particles().size(), 5u);
  EXPECT_LE(frame.particles().size(), static_cast<std::size_t>(burst->maxParticles));
  game.Seconds(0.3f);
  EXPECT_FALSE(burst->isEmitting());
  EXPECT_TRUE(burst->isPlaying()) << "the last sparks are still in the air";
  game.Seconds(0.5f);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(Build().particles().empty());
}

}  // namespace
}  // namespace cacao
