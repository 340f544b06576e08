// The production chain in the real game scene: what stands where at start, real taps on a
// truck and on the factory, and one load of cocoa travelling the whole road to coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/core/UIManager.h"
#include "game/production/FactoryScript.h"
#include "game/production/FactoryWaitScript.h"
#include "game/production/ProductionReport.h"
#include "game/production/TruckParents.h"
#include "game/production/TruckScript.h"
#include "game/production/TruckWaitScript.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/upgrades/UpgradePage.h"
#include "support/DockFeeder.h"
#include "support/TestGame.h"
#include "support/WorldTap.h"

namespace cacao::test {
namespace {

constexpr int kGameScene = 1;

// Loads the real game scene and hands the tests its camera and first truck. The values are loaded
// and the tutorial is skipped before the scene loads, and two frames run before the tests look at
// its objects.
class ProductionInGameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    GameValue::LoadValue();
    if (tutorialOver_) game.SkipTutorial();  // taps on trucks and the factory, past the tutorial
    ASSERT_TRUE(game.LoadScene(kGameScene));
    game.Frames(2);
    camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
  }
  // Null when the yard has no truck or its first child carries no TruckScript.
  TruckScript* FirstTruck() {
    Transform* first = TruckParents::Instance->transform().GetChild(0);
    return first ? first->gameObject().GetComponent<TruckScript>() : nullptr;
  }
  void TapOn(glm::vec3 world) { TapWorldPoint(game, *camera, world); }

  TestGame game;
  // Read in SetUp, which GoogleTest calls after the constructors, so a derived fixture can still
  // change it in its own constructor.
  bool tutorialOver_ = true;
  CameraController* camera = nullptr;
};

TEST_F(ProductionInGameScene, StartsWithTheTrucksOnTheQueueSlotsAndTheSavedHeaps) {
  ASSERT_NE(FactoryScript::Instance.get(), nullptr);
  ASSERT_NE(FactoryWaitScript::Instance.get(), nullptr);
  TruckWaitScript* yard = TruckWaitScript::Instance.get();
  ASSERT_NE(yard, nullptr);
  EXPECT_EQ(TruckParents::Instance->TruckCount(), GameValue::NumberOfTrucks);
  EXPECT_EQ(yard->BoxPath(1).size(), 10u);
  EXPECT_EQ(FactoryScript::Instance->cocoaPath.size(), 5u);
  const glm::vec3 onSlot = FirstTruck()->transform().position();
  const glm::vec3 slot = yard->Slot(0)->transform().position();
  // Only x and z are compared, so the truck may stand at a different height from its slot marker.
  EXPECT_NEAR(onSlot.x, slot.x, 1e-3f);
  EXPECT_NEAR(onSlot.z, slot.z, 1e-3f);
}

TEST_F(ProductionInGameScene, ARealTapOnATruckSpeedsItUpAndATapOnTheFactoryOpensProductionOnly) {
  TruckScript* truck = FirstTruck();
  ASSERT_NE(truck, nullptr);
  // Lists the types of the open upgrade pages. Other kinds of panel fail the cast and are left
  // out, so they cannot upset the comparisons.
  const auto openPages = [] {
    std::vector<std::string> pages;
    for (UIBase* panel : UIManager::Instance().OpenPanels()) {
      if (auto* page = dynamic_cast<UpgradePage*>(panel)) pages.push_back(page->type);
    }
    return pages;
  };
  TapOn(FactoryScript::Instance->target->transform().position());
  EXPECT_FLOAT_EQ(truck->addSpeedTime, 0.0f);
  EXPECT_EQ(openPages(), std::vector<std::string>{"Production"});
  // The factory's page is closed before the second tap, so the final check for no open pages
  // speaks for the truck tap alone.
  UIManager::Instance().PopPanel();
  game.Frames(1);
  // The position is read at the moment of the tap, because the truck may have moved since the
  // scene started.
  TapOn(truck->transform().position());
  EXPECT_GT(truck->addSpeedTime, 0.0f);
  EXPECT_TRUE(openPages().empty());  // a truck is no building
}

// Farmers finish no pick while the tutorial runs, so the one load fed in is all the cocoa.
class ProductionWhileFarmersWait : public ProductionInGameScene {
 protected:
  ProductionWhileFarmersWait() { tutorialOver_ = false; }
};

TEST_F(ProductionWhileFarmersWait, OneLoadOfCocoaBecomesCoinsAtTheToll) {
  const float coins = GameData::GameCoin();
  GameObject* go = game.world().Create("Forklift");
  auto* feeder = go->AddComponent<DockFeeder>();
  // A single arrival keeps the total at exactly one forklift load, which the sum below relies on.
  feeder->repeat = false;
  game.Seconds(120.0f);
  EXPECT_EQ(ProductionReport::Current().unloadings, 1);
  EXPECT_EQ(ProductionReport::Current().boxesLanded, 6);
  EXPECT_GE(ProductionReport::Current().sales, 1);
  const double sold = ProductionReport::Current().goodsSold;
  // What was sold, what the truck carries and what lies on the heap must add up to the load, so
  // the sale need not be complete after 120 s. Only the first truck and heap 1 are counted: goods
  // on another truck or heap would break the sum.
  EXPECT_NEAR(sold + FirstTruck()->cargo() + FactoryScript::Instance->BoxHeapCapacity(1), GameValue::CapacityOfForklift,
              1e-3);
  // Pay follows the goods actually sold. At a price of 3 and a ratio of 2, for example, 50 units
  // would bring 300 coins.
  EXPECT_NEAR(GameData::GameCoin() - coins, GameValue::ChocolateUnitPrice * sold * GameValue::EarningsRatio, 1e-2);
}

}  // namespace
}  // namespace cacao::test
