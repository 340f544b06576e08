/*
 * Takes the plantation's trees from full to half to empty and back, on a headless engine with no
 * scene loaded. Each test gets a freshly placed plantation and reaches its trees by index through
 * the TreeParents singleton. The tests call ChangeTreeState themselves in place of a worker, and
 * set a short TreeRecovery so that stepping frames does the ripening. The last test replaces the
 * plantation and follows a tap from the camera controller to the message centre.
 */
#include <string>
#include <vector>

#include "PlantationWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/plantation/TreeParents.h"
#include "game/plantation/TreeScript.h"
#include "game/state/AreaNames.h"

namespace cacao {
namespace {

class TreeTest : public test::PlantationWorld {
 protected:
  // The base SetUp comes first because it sets the resource root that Place loads the template
  // from.
  void SetUp() override {
    PlantationWorld::SetUp();
    plantation = Place("World/Plantation");
    game.Frames(1);
  }
  TreeScript& Tree(int i) { return *TreeParents::Instance->treePointArr.at(i); }
  std::string Model(int i) { return Tree(i).transform().GetChild(0)->gameObject().name(); }
  GameObject* plantation = nullptr;
};

TEST_F(TreeTest, SixtyFullTreesInTwoMirroredFields) {
  ASSERT_EQ(TreeParents::Instance->treePointArr.size(), 60u);
  struct Case {
    int index;
    glm::vec3 local;
  };
  // The expected places fit columns of five trees, 6 apart both ways: index 7 is column 1, place
  // 2, so x = 6 and z = 12. The second field counts x down from 70, so index 37 stands at 70 - 6 =
  // 64.
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{29, {30, 0, 24}}, Case{30, {70, 0, 0}}, Case{59, {40, 0, 24}},
                        Case{7, {6, 0, 12}}, Case{37, {64, 0, 12}}}) {
    EXPECT_EQ(Tree(c.index).transform().localPosition(), c.local) << c.index;
  }
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(Tree(i).treeState, TreeState::complete);
    EXPECT_FALSE(Tree(i).isCut);
    EXPECT_EQ(Model(i), "tree_3");
    EXPECT_EQ(Tree(i).transform().childCount(), 1);
  }
}

TEST_F(TreeTest, TwoLoadsEmptyATreeThatRipensAfterTheRecoveryTime) {
  GameValue::TreeRecovery = 3.0f;
  TreeScript& tree = Tree(4);
  tree.isCut = true;
  tree.ChangeTreeState();
  EXPECT_EQ(tree.treeState, TreeState::half);
  EXPECT_EQ(Model(4), "tree_half");
  tree.ChangeTreeState();
  EXPECT_EQ(tree.treeState, TreeState::empty);
  EXPECT_EQ(Model(4), "tree_empty");
  EXPECT_EQ(tree.transform().childCount(), 1);

  game.Seconds(2.9f);
  EXPECT_EQ(tree.treeState, TreeState::empty);
  EXPECT_TRUE(tree.isCut);
  // StepUntil gives -1 on a timeout, so the lower bound below catches a tree that never ripens. It
  // also stops on the frame of the change, which is why the crown can still be caught small.
  const float took = StepUntil([&] { return tree.treeState == TreeState::complete; }, 1.0f);
  EXPECT_GE(took, 0.0f);
  EXPECT_LE(took, 0.2f);
  EXPECT_FALSE(tree.isCut);
  EXPECT_EQ(tree.recoveryTime, 0.0f);
  EXPECT_EQ(Model(4), "tree_3");
  // The ripe tree pops in from nothing to full size in 0.2 s.
  Transform& crown = *tree.transform().GetChild(0);
  EXPECT_LT(crown.localScale().x, 0.5f);
  game.Seconds(0.25f);
  EXPECT_FLOAT_EQ(crown.localScale().x, 1.0f);
}

TEST_F(TreeTest, AHalfTreeNeverRipensByItself) {
  GameValue::TreeRecovery = 0.5f;
  Tree(0).ChangeTreeState();
  // Ten recovery times pass, and recoveryTime still at 0 shows that the count never began.
  game.Seconds(5.0f);
  EXPECT_EQ(Tree(0).treeState, TreeState::half);
  EXPECT_EQ(Tree(0).recoveryTime, 0.0f);
}

TEST_F(TreeTest, ARecoveryTimeOfZeroRipensOnTheNextFixedStep) {
  GameValue::TreeRecovery = 0.0f;
  Tree(1).ChangeTreeState();
  Tree(1).ChangeTreeState();
  EXPECT_GE(StepUntil([&] { return Tree(1).treeState == TreeState::complete; }, 0.05f), 0.0f);
}

TEST_F(TreeTest, ModelsAreReusedAcrossManyCycles) {
  GameValue::TreeRecovery = 0.0f;
  game.Frames(2);
  // Counted before the first cycle: one object left over per cycle would add 20, well past the 3
  // allowed.
  const std::size_t objects = game.world().objectCount();
  for (int cycle = 0; cycle < 20; ++cycle) {
    Tree(2).ChangeTreeState();
    Tree(2).ChangeTreeState();
    game.Frames(2);
  }
  EXPECT_EQ(Tree(2).treeState, TreeState::complete);
  // After the first cycle the three crowns are made; swapping makes no more objects.
  EXPECT_LE(game.world().objectCount(), objects + 3);
}

TEST_F(TreeTest, OnlyATapOnThePlantationAsksForItsPage) {
  GameObject* rig = game.world().Create("CameraRig");
  GameObject* view = game.world().Create("Main Camera", &rig->transform());
  view->AddComponent<Camera>();
  rig->AddComponent<CameraController>();
  GameObject* other = game.world().Create("Factory");
  // A plantation made after the rig listens to its taps.
  game.world().DestroyImmediate(plantation);
  plantation = Place("World/Plantation");
  game.Frames(1);
  // The plantation asks for its page by message; the page itself opens in the game scene,
  // whose entry hears it (the upgrades tests tap it there).
  std::vector<int> asked;
  // Held in a variable because Remove needs the same handler as Register. It captures `asked` by
  // reference, so it must be removed before the test returns.
  const MessageHandler listener =
      MessageHandler::Lambda([&](const MessageData* data) { asked.push_back(data ? data->valueInt : -2); });
  MessageCenter::Instance().Register(MessageName::Open_Area, listener);
  CameraController::Instance()->onClickEvent.Invoke(other);
  EXPECT_TRUE(asked.empty());
  CameraController::Instance()->onClickEvent.Invoke(plantation);
  MessageCenter::Instance().Remove(MessageName::Open_Area, listener);
  // Comparing with a one-element list also rules out a second request from the destroyed
  // plantation.
  EXPECT_EQ(asked, std::vector<int>{AreaNames::Number(AreaNames::Plantation)});
}

}  // namespace
}  // namespace cacao
