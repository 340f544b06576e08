#include <algorithm>
#include <vector>

#include "PlantationWorld.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "game/plantation/FarmerParents.h"
#include "game/plantation/FarmerScript.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/SubmitPointScript.h"
#include "game/plantation/TreeParents.h"
#include "game/plantation/TreeScript.h"

namespace cacao {
namespace {

// Farmers on the real plantation and submit points, without forklifts: a test stands in
// for the forklift at a point when it needs one.
class FarmerTest : public test::PlantationWorld {
 protected:
  void Start(int workers, int forklifts) {
    GameValue::NumberOfWorkers = workers;
    GameValue::NumberOfFroklifts = forklifts;
    Place("World/Plantation");
    Place("World/Farmers");
    game.Frames(1);
  }
  FarmerScript& Farmer(int id) {
    return *FarmerParents::Instance->transform().GetChild(id)->gameObject().GetComponent<FarmerScript>();
  }
  SubmitPointScript& Point(int i) {
    return *FarmerParents::Instance->submitPoint->transform()
                .GetChild(i)
                ->gameObject()
                .GetComponent<SubmitPointScript>();
  }
  TreeScript& Tree(int i) { return *TreeParents::Instance->treePointArr.at(i); }
  // A forklift standing at the point, taking loads (it never drives off: it is told to wait).
  ForkliftScript& ForkliftAt(SubmitPointScript& point) {
    GameObject* made = game.world().Create("forklift");
    auto* forklift = made->AddComponent<ForkliftScript>();
    forklift->state = ForkliftState::wait;
    forklift->maxCapacity = 100.0f;
    point.forklift = Ref<ForkliftScript>(forklift);
    point.ishaveForklift = true;
    return *forklift;
  }
};

TEST_F(FarmerTest, APickTakesCapacityOverTwiceTheEfficiencyAndHalfThatDuringTheBoost) {
  struct Case {
    float capacity, efficiency, ratio, seconds;
  };
  for (const Case& c : {Case{10, 1, 1, 5.0f}, Case{10, 1, 2, 2.5f}, Case{12, 2, 1, 3.0f}}) {
    GameValue::CapacityOfForklift = c.capacity;
    GameValue::EfficiencyOfWorkers = c.efficiency;
    GameValue::WorkSpeeRatio = c.ratio;
    EXPECT_FLOAT_EQ(FarmerScript::PickDuration() / c.ratio, c.seconds);
  }
  GameValue::CapacityOfForklift = 10.0f;
  GameValue::EfficiencyOfWorkers = 1.0f;
  GameValue::WorkSpeeRatio = 1.0f;
  Start(1, 1);
  FarmerScript& farmer = Farmer(0);
  ASSERT_GE(StepUntil([&] { return farmer.isPick; }, 5.0f), 0.0f);
  EXPECT_EQ(farmer.targetTree.get(), &Tree(0));
  EXPECT_TRUE(Tree(0).isCut);
  EXPECT_LT(glm::length(farmer.transform().position() - Tree(0).transform().position()), 1.0f);
  const float picked = StepUntil([&] { return farmer.isHaveCocoa; }, 10.0f);
  EXPECT_NEAR(picked, 5.0f, 0.05f);
  // The tree steps on when the farmer has a point to carry the load to.
  EXPECT_EQ(Tree(0).treeState, TreeState::half);
  EXPECT_EQ(farmer.submitPoint.get(), &Point(0));
  EXPECT_TRUE(farmer.isFirstWait);
  ASSERT_TRUE(farmer.anim);
  EXPECT_TRUE(farmer.anim->GetBool("IsMove"));
  EXPECT_TRUE(farmer.anim->GetBool("IsHaveCocoa"));
}

TEST_F(FarmerTest, ThePickBadgeFillsWhileTheFarmerPicks) {
  game.world().Create("PopCanvas", nullptr, true);
  Start(1, 1);
  FarmerScript& farmer = Farmer(0);
  ASSERT_TRUE(farmer.pickCd);
  ASSERT_TRUE(farmer.pickCdImg);
  EXPECT_FALSE(farmer.pickCd->activeSelf());
  ASSERT_GE(StepUntil([&] { return farmer.isPick; }, 5.0f), 0.0f);
  game.Seconds(2.5f);
  EXPECT_TRUE(farmer.pickCd->activeSelf());
  EXPECT_FLOAT_EQ(farmer.pickCd->transform().localScale().x, 1.0f);
  EXPECT_NEAR(farmer.pickCdImg->fillAmount, 0.5f, 0.02f);
  ASSERT_GE(StepUntil([&] { return farmer.isHaveCocoa; }, 5.0f), 0.0f);
  game.Seconds(0.3f);
  EXPECT_FALSE(farmer.pickCd->activeSelf());  // shrunk away and hidden
}

TEST_F(FarmerTest, WhileTheTutorialRunsAPickNeverEnds) {
  SetTutorialOver(false);
  Start(1, 1);
  FarmerScript& farmer = Farmer(0);
  game.Seconds(20.0f);
  EXPECT_TRUE(farmer.isPick);
  EXPECT_FALSE(farmer.isHaveCocoa);
  EXPECT_GT(farmer.pickTime, FarmerScript::PickDuration());
  EXPECT_EQ(Tree(0).treeState, TreeState::complete);
}

TEST_F(FarmerTest, TwoFarmersQueueAtAPointAndTheThirdKeepsPicking) {
  Start(3, 1);
  game.Seconds(12.0f);
  SubmitPointScript& point = Point(0);
  ASSERT_EQ(point.waitFarmerList.size(), 2u);
  FarmerScript& first = *point.waitFarmerList[0];
  FarmerScript& second = *point.waitFarmerList[1];
  FarmerScript& third = Farmer(2);
  EXPECT_TRUE(first.isWait);
  EXPECT_TRUE(first.isFirstWait);
  EXPECT_LT(glm::length(first.transform().position() - point.transform().position()), 1.0f);
  EXPECT_FALSE(second.isFirstWait);
  EXPECT_FALSE(second.isWait);
  const float gap = glm::length(second.transform().position() - point.transform().position());
  EXPECT_LT(gap, 5.0f);
  EXPECT_GT(gap, 4.5f);
  // No point left: the third farmer picks over and over, carries nothing, its tree stays full.
  EXPECT_TRUE(third.isPick);
  EXPECT_FALSE(third.isHaveCocoa);
  EXPECT_EQ(third.targetTree->treeState, TreeState::complete);

  ForkliftScript& forklift = ForkliftAt(point);
  TreeScript* firstTree = first.targetTree.get();
  game.Frames(2);
  EXPECT_EQ(forklift.curCapacity, 1.0f);
  EXPECT_FALSE(first.isHaveCocoa);
  EXPECT_EQ(first.anim->TimesSet("DownAcitve"), 1);
  // The second walks on, becomes first, and hands over in turn.
  EXPECT_TRUE(second.isFirstWait);
  ASSERT_GE(StepUntil([&] { return forklift.curCapacity == 2.0f; }, 5.0f), 0.0f);
  EXPECT_FALSE(second.isHaveCocoa);
  // A second later the first farmer goes back to its half tree without a new claim.
  game.Seconds(1.1f);
  EXPECT_EQ(first.targetTree.get(), firstTree);
  EXPECT_EQ(firstTree->treeState, TreeState::half);
}

// A load goes first to a point where a forklift already waits and no farmer is, though free
// points come before it: forklifts stand at points 1 and 3 of four, so the two farmers carry
// to 1 and 3 and hand over at once instead of waiting at 0 and 2.
TEST_F(FarmerTest, ALoadGoesFirstToAPointWhereAForkliftWaits) {
  Start(2, 4);
  ForkliftScript& second = ForkliftAt(Point(1));
  ForkliftScript& fourth = ForkliftAt(Point(3));
  ASSERT_GE(StepUntil([&] { return Farmer(0).isHaveCocoa && Farmer(1).isHaveCocoa; }, 10.0f), 0.0f);
  std::vector<SubmitPointScript*> chosen = {Farmer(0).submitPoint.get(), Farmer(1).submitPoint.get()};
  std::sort(chosen.begin(), chosen.end(), [&](SubmitPointScript* a, SubmitPointScript* b) {
    return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
  });
  EXPECT_EQ(chosen, (std::vector<SubmitPointScript*>{&Point(1), &Point(3)}));
  EXPECT_FALSE(Point(0).isWait);
  EXPECT_FALSE(Point(2).isWait);
  ASSERT_GE(StepUntil([&] { return second.curCapacity + fourth.curCapacity == 2.0f; }, 20.0f), 0.0f);
  EXPECT_EQ(second.curCapacity, 1.0f);
  EXPECT_EQ(fourth.curCapacity, 1.0f);
}

TEST_F(FarmerTest, AfterTheSecondLoadAFarmerClaimsTheNextFreeTreeOfItsField) {
  Start(1, 1);
  ForkliftScript& forklift = ForkliftAt(Point(0));
  FarmerScript& farmer = Farmer(0);
  ASSERT_GE(StepUntil([&] { return forklift.curCapacity == 2.0f; }, 40.0f), 0.0f);
  EXPECT_EQ(Tree(0).treeState, TreeState::empty);
  EXPECT_TRUE(Tree(0).isCut);  // only the ripening frees it
  game.Seconds(1.1f);
  EXPECT_EQ(farmer.targetTree.get(), &Tree(1));
  EXPECT_TRUE(Tree(1).isCut);
}

TEST_F(FarmerTest, TheSecondFieldsFarmersNeedAFifthForklift) {
  GameValue::CapacityOfForklift = 2.0f;  // one-second picks
  for (int forklifts : {4, 5}) {
    SCOPED_TRACE(forklifts);
    GameValue::NumberOfWorkers = 9;
    GameValue::NumberOfFroklifts = forklifts;
    for (Transform* root : std::vector<Transform*>(game.world().roots()))
      game.world().DestroyImmediate(&root->gameObject());
    Start(9, forklifts);
    FarmerScript& eighth = Farmer(8);
    EXPECT_EQ(eighth.transform().localPosition(), glm::vec3(80, 0, 0));
    game.Seconds(25.0f);
    ASSERT_TRUE(eighth.targetTree);
    int index = 0;
    while (&Tree(index) != eighth.targetTree.get()) ++index;
    EXPECT_GE(index, 30);
    if (forklifts == 4) {
      EXPECT_FALSE(eighth.isHaveCocoa);
      EXPECT_FALSE(eighth.submitPoint);
    } else {
      EXPECT_EQ(eighth.submitPoint.get(), &Point(4));
    }
  }
}

TEST_F(FarmerTest, BuyingAWorkerAddsAFarmerWhileTheGameRuns) {
  GameData::SetLevelValue("NumberOfWorkers", 7);
  GameValue::LoadValue("NumberOfWorkers");
  ASSERT_EQ(GameValue::NumberOfWorkers, 8);
  Start(8, 1);
  EXPECT_EQ(FarmerParents::Instance->transform().childCount(), 8);
  GameData::SetLevelValue("NumberOfWorkers", 8);
  GameValue::LoadValue("NumberOfWorkers");
  ASSERT_EQ(FarmerParents::Instance->transform().childCount(), 9);
  EXPECT_EQ(Farmer(8)._id, 8);
  EXPECT_EQ(Farmer(8).transform().localPosition(), glm::vec3(80, 0, 0));
  GameValue::LoadValue("NumberOfWorkers");  // the same count again adds nobody
  EXPECT_EQ(FarmerParents::Instance->transform().childCount(), 9);
  game.Seconds(3.0f);
  EXPECT_TRUE(Farmer(8).targetTree);
}

}  // namespace
}  // namespace cacao
