/*
 * Follows forklifts through their round in the loaded game: from the yard to a submit point, two
 * loads, a lane of the dock, unloading, and back to a point. Load stores the upgrade levels and
 * then loads the scene, so the yard, points and dock are looked up only after it. Most steps are
 * awaited with StepUntil, which gives the seconds that passed, or a negative number when the time
 * ran out. Progress is read from the forklift's state and load, the dock's lane queues and the
 * production report's count of unloadings.
 */
#include <string>
#include <vector>

#include "PlantationWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/camera/CameraController.h"
#include "game/plantation/FarmerParents.h"
#include "game/plantation/ForkliftParents.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/SubmitPointScript.h"
#include "game/production/FactoryWaitScript.h"
#include "game/production/ProductionReport.h"

namespace cacao {
namespace {

// Forklifts in the real game scene, started from a save with the given levels.
class ForkliftTest : public test::PlantationWorld {
 protected:
  // The levels must be set before the scene loads, because the yard makes its forklifts from them:
  // level 5 gives five. A failed ASSERT in here leaves only this helper, not the calling test.
  void Load(int forkliftLevel, int workerLevel = 1) {
    GameData::SetLevelValue("NumberOfFroklifts", forkliftLevel);
    GameData::SetLevelValue("NumberOfWorkers", workerLevel);
    ASSERT_TRUE(game.LoadScene(1));
    game.Frames(1);
  }
  // Children stand in the order of their ids. The reference belongs to the loaded scene, so fetch
  // it again after another Load.
  ForkliftScript& Forklift(int id) {
    return *ForkliftParents::Instance->transform().GetChild(id)->gameObject().GetComponent<ForkliftScript>();
  }
  SubmitPointScript& Point(int i) {
    return *FarmerParents::Instance->submitPoint->transform()
                .GetChild(i)
                ->gameObject()
                .GetComponent<SubmitPointScript>();
  }
  // Names the model now on the box point. An empty string means that nothing is there, which
  // differs from the model cocoa_empty.
  std::string LoadModel(ForkliftScript& f) {
    Transform& box = f.boxPoint->transform();
    return box.childCount() > 0 ? box.GetChild(0)->gameObject().name() : std::string();
  }
  static bool Near(const glm::vec3& a, const glm::vec3& b, float d = 0.01f) { return glm::length(a - b) < d; }
};

TEST_F(ForkliftTest, AForkliftTakesTwoLoadsAndLeavesForTheDock) {
  Load(1);
  ForkliftScript& forklift = Forklift(0);
  SubmitPointScript& point = Point(0);
  // A lane 1 forklift starts 10 units to the right of its point and stops 2.5 to the right of it,
  // one unit back in z.
  EXPECT_TRUE(Near(forklift.transform().position(), point.transform().position() + glm::vec3(10, 0, 0)));
  EXPECT_EQ(LoadModel(forklift), "cocoa_empty");
  ASSERT_GE(StepUntil([&] { return point.ishaveForklift; }, 10.0f), 0.0f);
  EXPECT_EQ(point.forklift.get(), &forklift);
  EXPECT_TRUE(Near(forklift.transform().position(), point.transform().position() + glm::vec3(2.5f, 0, -1)));
  // The state reads move while the forklift stands at the point ready for loads, and wait once it
  // has left with them. The tests below rely on this when they wait for move before handing over
  // cocoa.
  EXPECT_EQ(forklift.state, ForkliftState::move);

  ASSERT_GE(StepUntil([&] { return forklift.curCapacity == 1.0f; }, 30.0f), 0.0f);
  // The load counts at once but its model follows 0.6 s later; the tolerance leaves room for whole
  // frames.
  const float halfShown = StepUntil([&] { return LoadModel(forklift) == "cocoa_half"; }, 2.0f);
  EXPECT_NEAR(halfShown, 0.6f, 0.04f);
  ASSERT_GE(StepUntil([&] { return forklift.curCapacity == 2.0f; }, 30.0f), 0.0f);
  // The second load also takes 0.6 s to show, and the forklift leaves at that same moment, giving
  // the point free for the next one.
  const float left = StepUntil([&] { return forklift.state == ForkliftState::wait; }, 2.0f);
  EXPECT_NEAR(left, 0.6f, 0.04f);
  EXPECT_EQ(LoadModel(forklift), "cocoa_full");
  EXPECT_FALSE(point.ishaveForklift);
  EXPECT_FALSE(point.forklift);
  EXPECT_TRUE(forklift.tweens_1.IsActive());

  // At the dock it unloads at once (lane 1's turn), comes back empty and serves a point again.
  ASSERT_GE(StepUntil([&] { return ProductionReport::Current().unloadings == 1; }, 60.0f), 0.0f);
  // Unloading does not take the forklift out of the queue. It keeps its place with nothing on the
  // box point until it drives off, when facIndex becomes -1 and the empty model returns.
  EXPECT_EQ(FactoryWaitScript::Instance->curForklift_1.size(), 1u);
  EXPECT_EQ(LoadModel(forklift), "");
  ASSERT_GE(StepUntil([&] { return forklift.facIndex == -1; }, 10.0f), 0.0f);
  EXPECT_EQ(forklift.curCapacity, 0.0f);
  EXPECT_EQ(LoadModel(forklift), "cocoa_empty");
  EXPECT_TRUE(FactoryWaitScript::Instance->curForklift_1.empty());
  EXPECT_GE(StepUntil([&] { return forklift.state == ForkliftState::move; }, 60.0f), 0.0f);
}

TEST_F(ForkliftTest, QueuedForkliftsStandOnTheirDockSlotsAndMoveUp) {
  Load(2);
  FactoryWaitScript& dock = *FactoryWaitScript::Instance;
  ForkliftScript& a = Forklift(0);
  ForkliftScript& b = Forklift(1);
  ASSERT_GE(StepUntil([&] { return a.state == ForkliftState::move && b.state == ForkliftState::move; }, 20.0f), 0.0f);
  // Both full at once: they leave together and meet at the dock.
  for (ForkliftScript* f : {&a, &b}) {
    // Two direct calls fill a forklift without waiting for farmers. Both forklifts must already be
    // at their points, hence the wait above.
    f->GetCocoa();
    f->GetCocoa();
  }
  ASSERT_GE(StepUntil([&] { return dock.curForklift_1.size() == 2; }, 60.0f), 0.0f);
  // Either forklift may arrive first, so the roles are taken from the queue's order and not from
  // the ids.
  ForkliftScript& head = *static_cast<ForkliftScript*>(dock.curForklift_1[0].get());
  ForkliftScript& queued = *static_cast<ForkliftScript*>(dock.curForklift_1[1].get());
  EXPECT_EQ(head.facIndex, 0);
  EXPECT_EQ(queued.facIndex, 1);
  // The queue is joined before the slot is reached, so the position is compared only after the
  // drive has ended.
  ASSERT_GE(StepUntil([&] { return !queued.tweens_1.IsActive(); }, 20.0f), 0.0f);
  EXPECT_TRUE(Near(queued.transform().position(), dock.transform().Find("Lane_1/Slot_1")->position()));
  ASSERT_GE(StepUntil([&] { return ProductionReport::Current().unloadings == 1; }, 20.0f), 0.0f);
  // The head is the one at the unloading spot; the queued one waits for it to leave.
  EXPECT_TRUE(Near(head.transform().position(), ForkliftParents::Instance->unloadPoint[1]->transform().position()));
  // When the head leaves, the queue closes up: the entry at index 1 moves to 0 and facIndex
  // follows.
  ASSERT_GE(StepUntil([&] { return dock.curForklift_1.size() == 1; }, 20.0f), 0.0f);
  EXPECT_EQ(head.facIndex, -1);
  EXPECT_EQ(queued.facIndex, 0);
  // Lane 2 is empty, so the turn stays with lane 1 and the second unloads from the head slot.
  EXPECT_EQ(dock.index, 1);
  EXPECT_GE(StepUntil([&] { return ProductionReport::Current().unloadings == 2; }, 20.0f), 0.0f);
}

TEST_F(ForkliftTest, TheLanesTakeTurnsAtTheDock) {
  Load(5);
  FactoryWaitScript& dock = *FactoryWaitScript::Instance;
  // Forklifts 0 and 4 are used because the fifth is the one that belongs to lane 2.
  ForkliftScript& laneOne = Forklift(0);
  ForkliftScript& laneTwo = Forklift(4);
  ASSERT_GE(
      StepUntil([&] { return laneOne.state == ForkliftState::move && laneTwo.state == ForkliftState::move; }, 20.0f),
      0.0f);
  for (ForkliftScript* f : {&laneOne, &laneTwo}) {
    f->GetCocoa();
    f->GetCocoa();
  }
  // Lane 2's head waits on its own head slot while it is lane 1's turn.
  ASSERT_GE(StepUntil([&] { return dock.curForklift_2.size() == 1 && !laneTwo.tweens_1.IsActive(); }, 60.0f), 0.0f);
  EXPECT_EQ(laneTwo.facIndex, 0);
  EXPECT_TRUE(Near(laneTwo.transform().position(), dock.transform().Find("Lane_2/Slot_0")->position()));
  // Lane 1 unloads first although lane 2's head is already in place: the turn decides, not the
  // order of arrival.
  ASSERT_GE(StepUntil([&] { return ProductionReport::Current().unloadings == 1; }, 60.0f), 0.0f);
  EXPECT_EQ(dock.curForklift_1.size(), 1u);
  EXPECT_EQ(laneTwo.unloadings(), 0);
  // Once lane 1's forklift is back on its head slot, the turn passes to lane 2.
  ASSERT_GE(StepUntil([&] { return dock.index == 2; }, 20.0f), 0.0f);
  EXPECT_GE(StepUntil([&] { return laneTwo.unloadings() == 1; }, 20.0f), 0.0f);
  EXPECT_EQ(laneOne.unloadings(), 1);
  ASSERT_GE(StepUntil([&] { return dock.curForklift_2.empty(); }, 20.0f), 0.0f);
  EXPECT_EQ(laneTwo.facIndex, -1);
  EXPECT_GE(StepUntil([&] { return laneTwo.state == ForkliftState::waitFarmer; }, 60.0f), 0.0f);
  // It returns to the point of its own lane, not to one of lane 1's that may be free.
  EXPECT_EQ(laneTwo.submitPoint.get(), &Point(4));
}

TEST_F(ForkliftTest, LaneTwoStartsLeftOfItsPointAndBoughtForkliftsJoinWhilePlaying) {
  Load(5);  // the top level: five forklifts, the fifth in lane 2
  ASSERT_EQ(ForkliftParents::Instance->transform().childCount(), 5);
  // Lane 2 mirrors lane 1: its start lies 10 units on the other side of the point.
  EXPECT_TRUE(Near(Forklift(4).transform().position(), Point(4).transform().position() - glm::vec3(10, 0, 0)));
  EXPECT_EQ(Forklift(4).lane(), 2);
  // The yard shrinks each forklift it makes to 0.7 of its template's size.
  const Template* model = Resources::LoadTemplate("FBX/Car/forklift");
  ASSERT_NE(model, nullptr);
  // A template without a scale entry counts as 1, so the expected size would then be 0.7.
  EXPECT_FLOAT_EQ(Forklift(0).transform().localScale().x,
                  0.7f * model->root().value("scale", std::vector<float>{1})[0]);
  // Starts over with four forklifts, so that the fifth can be bought during play.
  Load(4);
  ASSERT_EQ(ForkliftParents::Instance->transform().childCount(), 4);
  GameData::SetLevelValue("NumberOfFroklifts", 5);
  // Setting the level alone adds nothing; LoadValue reads it and the yard makes the new forklift
  // within the call, before another frame runs.
  GameValue::LoadValue("NumberOfFroklifts");
  ASSERT_EQ(ForkliftParents::Instance->transform().childCount(), 5);
  EXPECT_TRUE(Near(Forklift(4).transform().localPosition(), glm::vec3(25, 0, 0)));
  game.Seconds(10.0f);
  // Each forklift holds a point of its own lane.
  for (int id = 0; id < 5; ++id) {
    ASSERT_TRUE(Forklift(id).submitPoint) << id;
    EXPECT_EQ(Forklift(id).submitPoint.get(), &Point(id)) << id;
  }
}

TEST_F(ForkliftTest, TapsSpeedUpForAWhileAndWaitWhileTheBoostRuns) {
  Load(1);
  ForkliftScript& forklift = Forklift(0);
  ASSERT_GE(StepUntil([&] { return forklift.tweens_1.IsActive(); }, 5.0f), 0.0f);
  game.Frames(2);
  EXPECT_FLOAT_EQ(forklift.tweens_1.timeScale(), 1.0f);
  EXPECT_FALSE(forklift.par_1->activeSelf());

  // The event reaches its listeners with the tapped object, and a forklift answers only when that
  // object is itself.
  CameraController::Instance()->onClickEvent.Invoke(&Point(0).gameObject());  // not this forklift
  EXPECT_EQ(forklift.addSpeedTime, 0.0f);
  CameraController::Instance()->onClickEvent.Invoke(&forklift.gameObject());
  EXPECT_FLOAT_EQ(forklift.addSpeedTime, 5.0f);
  game.Frames(2);
  EXPECT_FLOAT_EQ(forklift.tweens_1.timeScale(), 1.5f);
  EXPECT_TRUE(forklift.par_1->activeSelf());
  game.Seconds(1.0f);
  CameraController::Instance()->onClickEvent.Invoke(&forklift.gameObject());
  // About 4 s were left after the second that passed; adding up would have given 9.
  EXPECT_FLOAT_EQ(forklift.addSpeedTime, 5.0f);  // restarts, does not add up

  // While the bought boost runs, the tap's time stands still at 5 s, and the speed is the boost's
  // 2, not 1.5 times 2. The boost is given 3 s so that it outlasts the one second played here.
  GameData::DoubleForkliftTime() = 3.0f;
  GameValue::ForkliftSpeedRatio = 2.0f;
  game.Seconds(1.0f);
  EXPECT_FLOAT_EQ(forklift.addSpeedTime, 5.0f);
  // The drive may have ended in the meantime, and only an active tween has a speed to compare.
  if (forklift.tweens_1.IsActive()) {
    EXPECT_FLOAT_EQ(forklift.tweens_1.timeScale(), 2.0f);
  }
  GameData::DoubleForkliftTime() = 0.0f;
  GameValue::ForkliftSpeedRatio = 1.0f;
  game.Seconds(1.0f);
  // With the boost over, the tap's time runs again: 5 s less the one played. The next 4.5 s use up
  // the remaining 4, and the last step may end a little below zero.
  EXPECT_NEAR(forklift.addSpeedTime, 4.0f, 0.05f);
  game.Seconds(4.5f);
  EXPECT_LE(forklift.addSpeedTime, 0.0f);
  EXPECT_FALSE(forklift.par_1->activeSelf());
}

}  // namespace
}  // namespace cacao
