#include <string>

#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/plantation/FarmerParents.h"
#include "game/plantation/ForkliftParents.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/SubmitPointScript.h"
#include "game/production/FactoryWaitScript.h"
#include "game/production/ProductionReport.h"
#include "PlantationWorld.h"

namespace cacao {
namespace {

// Forklifts in the real game scene, started from a save with the given levels.
class ForkliftTest : public test::PlantationWorld {
 protected:
  void Load(int forkliftLevel, int workerLevel = 1) {
    GameData::SetLevelValue("NumberOfFroklifts", forkliftLevel);
    GameData::SetLevelValue("NumberOfWorkers", workerLevel);
    ProductionReport::Reset();
    ASSERT_TRUE(game.LoadScene(1));
    game.Frames(1);
  }
  ForkliftScript& Forklift(int id) {
    return *ForkliftParents::Instance->transform().GetChild(id)->gameObject().GetComponent<ForkliftScript>();
  }
  SubmitPointScript& Point(int i) {
    return *FarmerParents::Instance->submitPoint->transform().GetChild(i)->gameObject().GetComponent<SubmitPointScript>();
  }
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
  EXPECT_TRUE(Near(forklift.transform().position(), point.transform().position() + glm::vec3(10, 0, 0)));
  EXPECT_EQ(LoadModel(forklift), "cocoa_empty");
  ASSERT_GE(StepUntil([&] { return point.ishaveForklift; }, 10.0f), 0.0f);
  EXPECT_EQ(point.forklift.get(), &forklift);
  EXPECT_TRUE(Near(forklift.transform().position(), point.transform().position() + glm::vec3(2.5f, 0, -1)));
  EXPECT_EQ(forklift.state, ForkliftState::move);

  ASSERT_GE(StepUntil([&] { return forklift.curCapacity == 1.0f; }, 30.0f), 0.0f);
  const float halfShown = StepUntil([&] { return LoadModel(forklift) == "cocoa_half"; }, 2.0f);
  EXPECT_NEAR(halfShown, 0.6f, 0.04f);
  ASSERT_GE(StepUntil([&] { return forklift.curCapacity == 2.0f; }, 30.0f), 0.0f);
  const float left = StepUntil([&] { return forklift.state == ForkliftState::wait; }, 2.0f);
  EXPECT_NEAR(left, 0.6f, 0.04f);
  EXPECT_EQ(LoadModel(forklift), "cocoa_full");
  EXPECT_FALSE(point.ishaveForklift);
  EXPECT_FALSE(point.forklift);
  EXPECT_TRUE(forklift.tweens_1.IsActive());

  // At the dock it unloads at once (lane 1's turn), comes back empty and serves a point again.
  ASSERT_GE(StepUntil([&] { return ProductionReport::unloadings == 1; }, 60.0f), 0.0f);
  EXPECT_EQ(FactoryWaitScript::Instance->curForklift_1.size(), 1u);
  EXPECT_EQ(LoadModel(forklift), "");
  ASSERT_GE(StepUntil([&] { return forklift.facIndex == -1; }, 10.0f), 0.0f);
  EXPECT_EQ(forklift.curCapacity, 0.0f);
  EXPECT_EQ(LoadModel(forklift), "cocoa_empty");
  EXPECT_TRUE(FactoryWaitScript::Instance->curForklift_1.empty());
  EXPECT_GE(StepUntil([&] { return forklift.state == ForkliftState::move; }, 60.0f), 0.0f);
}

TEST_F(ForkliftTest, QueuedForkliftsStandOnTheirDockSlots) {
  Load(2, 11);  // twelve farmers keep two forklifts busy
  FactoryWaitScript& dock = *FactoryWaitScript::Instance;
  bool sawSecond = false;
  for (int f = 0; f < 60 * 240; ++f) {
    game.Frames(1);
    for (int id = 0; id < 2; ++id) {
      ForkliftScript& forklift = Forklift(id);
      if (forklift.facIndex < 0 || forklift.tweens_1.IsActive() || forklift.state != ForkliftState::wait) continue;
      const glm::vec3 slot = forklift.facIndex == 0 ? dock.transform().position()
                                                    : dock.transform().GetChild(forklift.facIndex - 1)->position();
      // Standing still in the queue means standing on its slot (or at the unloading spot).
      if (forklift.facIndex == 1) {
        sawSecond = true;
        ASSERT_TRUE(Near(forklift.transform().position(), slot)) << "frame " << f;
      }
    }
    if (sawSecond && ProductionReport::unloadings >= 4) break;
  }
  EXPECT_TRUE(sawSecond);
  EXPECT_GE(ProductionReport::unloadings, 4);
  EXPECT_EQ(dock.index, 1);  // lane 2 is empty: the turn stays with lane 1
}

TEST_F(ForkliftTest, LaneTwoStartsLeftOfItsPointAndBoughtForkliftsJoinWhilePlaying) {
  Load(5);
  ASSERT_EQ(ForkliftParents::Instance->transform().childCount(), 5);
  EXPECT_TRUE(Near(Forklift(4).transform().position(), Point(4).transform().position() - glm::vec3(10, 0, 0)));
  EXPECT_EQ(Forklift(4).lane(), 2);
  EXPECT_FLOAT_EQ(Forklift(0).transform().localScale().x, 0.7f);
  GameData::SetLevelValue("NumberOfFroklifts", 6);
  GameValue::LoadValue("NumberOfFroklifts");
  ASSERT_EQ(ForkliftParents::Instance->transform().childCount(), 6);
  EXPECT_TRUE(Near(Forklift(5).transform().localPosition(), glm::vec3(25, 0, 0)));
  game.Seconds(10.0f);
  // Each forklift holds a point of its own lane.
  for (int id = 0; id < 6; ++id) {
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

  CameraController::Instance()->onClickEvent.Invoke(&Point(0).gameObject());  // not this forklift
  EXPECT_EQ(forklift.addSpeedTime, 0.0f);
  CameraController::Instance()->onClickEvent.Invoke(&forklift.gameObject());
  EXPECT_FLOAT_EQ(forklift.addSpeedTime, 5.0f);
  game.Frames(2);
  EXPECT_FLOAT_EQ(forklift.tweens_1.timeScale(), 1.5f);
  EXPECT_TRUE(forklift.par_1->activeSelf());
  game.Seconds(1.0f);
  CameraController::Instance()->onClickEvent.Invoke(&forklift.gameObject());
  EXPECT_FLOAT_EQ(forklift.addSpeedTime, 5.0f);  // restarts, does not add up

  GameData::DoubleForkliftTime = 3.0f;
  GameValue::ForkliftSpeedRatio = 2.0f;
  game.Seconds(1.0f);
  EXPECT_FLOAT_EQ(forklift.addSpeedTime, 5.0f);
  if (forklift.tweens_1.IsActive()) {
    EXPECT_FLOAT_EQ(forklift.tweens_1.timeScale(), 2.0f);
  }
  GameData::DoubleForkliftTime = 0.0f;
  GameValue::ForkliftSpeedRatio = 1.0f;
  game.Seconds(1.0f);
  EXPECT_NEAR(forklift.addSpeedTime, 4.0f, 0.05f);
  game.Seconds(4.5f);
  EXPECT_LE(forklift.addSpeedTime, 0.0f);
  EXPECT_FALSE(forklift.par_1->activeSelf());
}

}  // namespace
}  // namespace cacao
