#include <string>

#include "PlantationWorld.h"
#include "engine/scene/GameObject.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/SubmitPointScript.h"

namespace cacao {
namespace {

// Hand-overs at one point, without the rest of the world: the forklifts are told to wait,
// so leaving a point changes nothing but the point and the load.
class ForkliftLoadTest : public test::PlantationWorld {
 protected:
  void SetUp() override {
    PlantationWorld::SetUp();
    point = game.world().Create("SubmitPoint")->AddComponent<SubmitPointScript>();
    a = MakeForklift();
    b = MakeForklift();
    game.Frames(1);
    a->submitPoint = Ref<SubmitPointScript>(point);
    point->forklift = Ref<ForkliftScript>(a);
    point->ishaveForklift = true;
  }
  ForkliftScript* MakeForklift() {
    auto* f = Place("FBX/Car/forklift")->GetComponent<ForkliftScript>();
    f->state = ForkliftState::wait;
    return f;
  }
  std::string Model(ForkliftScript& f) {
    Transform& box = f.boxPoint->transform();
    return box.childCount() > 0 ? box.GetChild(0)->gameObject().name() : std::string();
  }
  SubmitPointScript* point = nullptr;
  ForkliftScript* a = nullptr;
  ForkliftScript* b = nullptr;
};

TEST_F(ForkliftLoadTest, ALateSecondLoadDoesNotTakeTheNextForkliftsPoint) {
  a->GetCocoa();
  game.Seconds(0.3f);
  a->GetCocoa();
  game.Seconds(0.35f);  // the first load's 0.6 s are up: two loads, the forklift leaves
  EXPECT_FALSE(point->forklift);
  EXPECT_FALSE(point->ishaveForklift);
  // The next forklift takes the point before the second load's 0.6 s are up.
  point->forklift = Ref<ForkliftScript>(b);
  point->ishaveForklift = true;
  game.Seconds(0.35f);
  EXPECT_EQ(point->forklift.get(), b);
  EXPECT_TRUE(point->ishaveForklift);
  EXPECT_EQ(a->curCapacity, 2.0f);
  EXPECT_EQ(Model(*a), "cocoa_full");
}

TEST_F(ForkliftLoadTest, AThirdLoadInTheLastMomentIsCutToTwo) {
  a->GetCocoa();
  a->GetCocoa();
  a->GetCocoa();
  EXPECT_EQ(a->curCapacity, 3.0f);
  ASSERT_GE(StepUntil([&] { return a->curCapacity == 2.0f; }, 1.0f), 0.5f);
  EXPECT_EQ(Model(*a), "cocoa_full");  // the calls after the cut show the two loads it keeps
  EXPECT_FALSE(point->ishaveForklift);
}

TEST_F(ForkliftLoadTest, EachLoadShowsItsModelSixTenthsOfASecondLater) {
  EXPECT_EQ(Model(*a), "");
  a->GetCocoa();
  game.Seconds(0.55f);
  EXPECT_EQ(Model(*a), "");
  game.Seconds(0.1f);
  EXPECT_EQ(Model(*a), "cocoa_half");
  EXPECT_TRUE(point->ishaveForklift);  // one load: it stays
}

}  // namespace
}  // namespace cacao
