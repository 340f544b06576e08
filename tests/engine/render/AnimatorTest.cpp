#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

AnimatorState State(const char* name, const char* boolParam, bool value, std::vector<std::string> meshes) {
  AnimatorState s;
  s.name = name;
  s.boolParam = boolParam;
  s.boolValue = value;
  s.hasPose = true;
  s.meshes = std::move(meshes);
  s.frameTime = 0.3f;
  return s;
}

// A walker's body steps through its two strides while the walk lasts and takes the still
// pose of whatever state comes next; the state itself stays the one the game asked for.
TEST(AnimatorModels, AWalkStepsThroughItsStridesAndTheNextStateShowsItsOwnModel) {
  test::TestGame game;
  GameObject* walker = game.world().Create("Walker");
  GameObject* body = game.world().Create("Body");
  body->transform().SetParent(&walker->transform(), false);
  MeshRenderer* model = body->AddComponent<MeshRenderer>();
  model->mesh = "Person";
  Animator* anim = walker->AddComponent<Animator>();
  anim->part = "Body";
  anim->states = {State("Stand", "IsMove", false, {"Person"}),
                  State("Walk", "IsMove", true, {"PersonWalk", "PersonStride"}),
                  State("Carry", "IsHaveCocoa", true, {"PersonCarry"})};
  game.Frames(1);

  anim->SetBool("IsMove", true);
  EXPECT_EQ(model->mesh, "PersonWalk");
  game.Seconds(0.35f);
  EXPECT_EQ(model->mesh, "PersonStride");
  game.Seconds(0.3f);
  EXPECT_EQ(model->mesh, "PersonWalk") << "the strides take turns";
  EXPECT_EQ(anim->currentState(), "Walk");

  anim->SetBool("IsHaveCocoa", true);
  EXPECT_EQ(model->mesh, "PersonCarry");
  game.Seconds(1.0f);
  EXPECT_EQ(model->mesh, "PersonCarry") << "a single model is a still pose";
  anim->SetBool("IsHaveCocoa", false);
  anim->SetBool("IsMove", false);
  EXPECT_EQ(anim->currentState(), "Stand");
  EXPECT_EQ(model->mesh, "Person");
}

}  // namespace
}  // namespace cacao
