// Trucks and the yard: loading, the sale at the toll, the queue and its bays, new trucks
// from an upgrade, taps and the barriers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "ProductionWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/production/TollScript.h"
#include "game/state/GloBalModel.h"
#include "game/state/NumUtil.h"

namespace cacao::test {
namespace {

float GlobalConstant(GlobalNum which) { return GloBalModel::Config(which); }

// Steps frames until `done` holds or `limit` seconds have passed; true when it held.
bool RunUntil(ProductionWorld& w, const std::function<bool()>& done, float limit = 90.0f) {
  for (int f = 0; f < static_cast<int>(limit * 60.0f); ++f) {
    if (done()) return true;
    w.game().Frames(1);
  }
  return done();
}

// The coin label shown over a truck at its sale, while it is shown.
GameObject* FindCoinLabel(World& world) {
  std::vector<TextMesh*> labels;
  world.FindObjectsOfType<TextMesh>(labels);
  for (TextMesh* label : labels) {
    if (label->gameObject().name() == "GetCoinText") return &label->gameObject();
  }
  return nullptr;
}

// The sale happens where the way out meets the toll gate's marker, whichever point that is:
// a moved marker moves the sale.
class SaleAtTheMarker : public ::testing::TestWithParam<int> {};

TEST_P(SaleAtTheMarker, TheTruckSellsAtTheWayOutsPointNearestTheTollMarker) {
  const std::string point = "Bay_1/boxPath/Point_" + std::to_string(GetParam());
  glm::vec3 sale{0.0f};
  ProductionWorld w({.yard = true, .reauthor = [&](World& world) {
                       GameObject* marker = world.Find("TruckWait/Toll/TollPoint");
                       GameObject* at = world.Find("TruckWait/PathPoint/" + point);
                       ASSERT_TRUE(marker && at) << point;
                       sale = at->transform().position();
                       marker->transform().SetPosition(sale);
                     }});
  w.factory().SetBoxHeapCapacity(1, 80);
  TruckScript* truck = w.Trucks().at(0);
  ASSERT_TRUE(RunUntil(w, [&] { return ProductionReport::Current().loads == 1; }));
  EXPECT_EQ(ProductionReport::Current().sales, 0);
  ASSERT_TRUE(RunUntil(w, [&] { return ProductionReport::Current().sales == 1; }));
  // Sold in the frame it passed the point: at most one frame's drive beyond it.
  EXPECT_LT(glm::distance(truck->transform().position(), sale), 1.0f) << point;
}

INSTANTIATE_TEST_SUITE_P(AlongTheWayOut, SaleAtTheMarker, ::testing::Values(2, 5, 7));

class Sale : public ::testing::TestWithParam<float> {};

TEST_P(Sale, SellsWhatItLoadedOnceAtTheTollForPriceTimesGoodsTimesRatio) {
  ProductionWorld w({.yard = true});
  GameValue::CapacityOfTrucks = 50;
  GameValue::ChocolateUnitPrice = 3;
  GameValue::EarningsRatio = GetParam();
  w.factory().SetBoxHeapCapacity(1, 80);
  const float coins = GameData::GameCoin();
  TruckScript* truck = w.Trucks().at(0);

  ASSERT_TRUE(RunUntil(w, [&] { return ProductionReport::Current().loads == 1; }));
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), 30);
  EXPECT_FLOAT_EQ(truck->cargo(), 50);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins);  // nothing is paid before the toll

  ASSERT_TRUE(RunUntil(w, [&] { return ProductionReport::Current().sales == 1; }));
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins + 150.0f * GetParam());
  EXPECT_EQ(truck->status(), TruckStatus::OnWay);
  GameObject* label = FindCoinLabel(w.world());
  ASSERT_NE(label, nullptr);
  const TextMesh* text = label->GetComponent<TextMesh>();
  const std::string tag = " <size=" + std::to_string(text->fontSize - 3) + ">x2</size>";
  EXPECT_EQ(text->text(), NumUtil::NumToString(150.0f) + (GetParam() > 1 ? tag : std::string()));
  EXPECT_EQ(w.yard().toll->backOpenings(), 1);

  // The truck drives on, comes back and takes the 30 left: each load is paid once.
  ASSERT_TRUE(RunUntil(
      w, [&] { return ProductionReport::Current().sales == 2; }, 120.0f));
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), 0);
  EXPECT_FLOAT_EQ(GameData::GameCoin(), coins + 240.0f * GetParam());
  EXPECT_DOUBLE_EQ(ProductionReport::Current().goodsSold, 80.0);
  EXPECT_EQ(FindCoinLabel(w.world()) != nullptr, true);
  w.Run(2.5f);
  EXPECT_EQ(FindCoinLabel(w.world()), nullptr);  // the label is gone 2 s after the sale
}

INSTANTIATE_TEST_SUITE_P(EarningsRatios, Sale, ::testing::Values(1.0f, 2.0f));

TEST(Truck, AtAnEmptyHeapWaitsInTheBayAndTakesTheNextBoxAtOnce) {
  ProductionWorld w({.yard = true});
  TruckScript* truck = w.Trucks().at(0);
  w.Run(20.0f);
  EXPECT_TRUE(truck->waitingForGoods());
  EXPECT_EQ(truck->status(), TruckStatus::Loading);
  EXPECT_TRUE(w.yard().waitCount[0]);
  EXPECT_EQ(ProductionReport::Current().loads, 0);

  w.factory().ADDBoxHeapCount_1();
  const float box = GameValue::CapacityOfForklift / 6.0f;
  EXPECT_FALSE(truck->waitingForGoods());
  EXPECT_FLOAT_EQ(truck->cargo(), box);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), 0);
  // A second box is not the truck's any more: it stays on the heap.
  w.factory().ADDBoxHeapCount_1();
  EXPECT_FLOAT_EQ(truck->cargo(), box);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), box);
}

TEST(TruckYard, TrucksQueueInOrderAndTheNextTakesTheBayWhenLoadingIsDone) {
  ProductionWorld w({.yard = true, .truckLevel = 3});
  w.factory().SetBoxHeapCapacity(1, GameValue::GoodsCapacity1);
  std::vector<TruckScript*> trucks = w.Trucks();
  ASSERT_EQ(trucks.size(), 3u);
  ASSERT_TRUE(RunUntil(
      w, [&] { return w.yard().trucks.size() == 3u; }, 1.0f));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(w.yard().trucks[k].get(), trucks[k]) << k;

  ASSERT_TRUE(RunUntil(
      w, [&] { return trucks[0]->status() == TruckStatus::Loading; }, 5.0f));
  EXPECT_EQ(trucks[0]->pathIndex, 1);
  ASSERT_EQ(w.yard().trucks.size(), 2u);
  EXPECT_EQ(w.yard().trucks[0].get(), trucks[1]);
  EXPECT_EQ(w.yard().toll->comeOpenings(), 1);

  // The second waits its turn: it is sent in only once the first has loaded.
  while (trucks[0]->status() == TruckStatus::Loading) {
    EXPECT_NE(trucks[1]->status(), TruckStatus::Loading);
    w.game().Frames(1);
  }
  ASSERT_TRUE(RunUntil(
      w, [&] { return trucks[1]->status() == TruckStatus::Loading; }, 3.0f));
  EXPECT_EQ(trucks[1]->pathIndex, 1);
  EXPECT_EQ(w.yard().trucks.front().get(), trucks[2]);
}

TEST(TruckYard, TheHeadTakesTheFirstFreeBayOfTheLinesInUse) {
  ProductionWorld w({.lines = 3, .yard = true});
  w.yard().waitCount = {true, false, true};
  TruckScript* truck = w.Trucks().at(0);
  ASSERT_TRUE(RunUntil(
      w, [&] { return truck->status() == TruckStatus::Loading; }, 5.0f));
  EXPECT_EQ(truck->pathIndex, 2);
  EXPECT_EQ(w.yard().waitCount, (std::array<bool, 3>{true, true, true}));
}

TEST(TruckYard, AllBaysTakenKeepsTheHeadOnItsSlot) {
  ProductionWorld w({.lines = 1, .yard = true});
  w.yard().waitCount = {true, false, false};  // bays 2 and 3 are free but their lines are not built
  TruckScript* truck = w.Trucks().at(0);
  w.Run(5.0f);
  EXPECT_NE(truck->status(), TruckStatus::Loading);
  EXPECT_EQ(w.yard().trucks.size(), 1u);
  w.yard().TruckOut(0);
  ASSERT_TRUE(RunUntil(
      w, [&] { return truck->status() == TruckStatus::Loading; }, 3.0f));
  EXPECT_EQ(truck->pathIndex, 1);
}

TEST(TruckYard, AnUpgradeAddsTrucksThatJoinTheEndOfTheQueue) {
  ProductionWorld w({.yard = true, .truckLevel = 2});
  w.Run(3.0f);  // the first is in the bay waiting for goods, the second heads the queue
  ASSERT_EQ(w.yard().trucks.size(), 1u);
  GameData::SetLevelValue("NumberOfTrucks", 4);
  GameValue::LoadValue("NumberOfTrucks");
  std::vector<TruckScript*> trucks = w.Trucks();
  ASSERT_EQ(trucks.size(), 4u);
  for (int k = 2; k < 4; ++k) {
    const glm::vec3 p = trucks[k]->transform().position();
    EXPECT_FLOAT_EQ(p.z, -200.0f);
  }
  w.Run(0.6f);
  ASSERT_EQ(w.yard().trucks.size(), 3u);
  EXPECT_EQ(w.yard().trucks[1].get(), trucks[2]);
  EXPECT_EQ(w.yard().trucks[2].get(), trucks[3]);
  EXPECT_EQ(trucks[3]->target.get(), w.yard().Slot(2));
  // Nothing is added twice.
  GameValue::LoadValue("NumberOfTrucks");
  EXPECT_EQ(w.Trucks().size(), 4u);
}

TEST(Truck, ATapSpeedsItsPathDrivesForTheClickTimeAndATapElsewhereDoesNot) {
  ProductionWorld w({.yard = true, .truckLevel = 2});
  std::vector<TruckScript*> trucks = w.Trucks();
  ASSERT_TRUE(RunUntil(
      w, [&] { return trucks[0]->status() == TruckStatus::Loading; }, 5.0f));
  w.game().Frames(2);
  ASSERT_TRUE(trucks[0]->tweens_1.IsActive());
  EXPECT_FLOAT_EQ(trucks[0]->tweens_1.timeScale(), 1.0f);

  w.camera().onClickEvent.Invoke(&w.factory().gameObject());
  w.camera().onClickEvent.Invoke(&trucks[1]->gameObject());
  w.game().Frames(2);
  EXPECT_FLOAT_EQ(trucks[0]->addSpeedTime, 0.0f);
  EXPECT_FLOAT_EQ(trucks[0]->tweens_1.timeScale(), 1.0f);

  w.camera().onClickEvent.Invoke(&trucks[0]->gameObject());
  const float clickTime = GlobalConstant(GlobalNum::ClickSpeedUpTime);
  EXPECT_FLOAT_EQ(trucks[0]->addSpeedTime, clickTime);
  w.game().Frames(2);
  EXPECT_FLOAT_EQ(trucks[0]->tweens_1.timeScale(), GlobalConstant(GlobalNum::ClickSpeedUpValue) + 1.0f);
  EXPECT_TRUE(trucks[0]->par_1->activeSelf());
  w.Run(clickTime + 0.1f);
  EXPECT_LE(trucks[0]->addSpeedTime, 0.0f);
  EXPECT_FALSE(trucks[0]->par_1->activeSelf());
}

TEST(Truck, ATapDuringTheBoostWaitsForTheBoostToEnd) {
  ProductionWorld w({.yard = true});
  TruckScript* truck = w.Trucks().at(0);
  GameData::DoubleTruckTime() = 1.0f;
  GameValue::TruckSpeeRatio = 2.0f;
  w.camera().onClickEvent.Invoke(&truck->gameObject());
  w.Run(0.5f);
  const float clickTime = GlobalConstant(GlobalNum::ClickSpeedUpTime);
  EXPECT_FLOAT_EQ(truck->addSpeedTime, clickTime);
  GameData::DoubleTruckTime() = 0.0f;
  GameValue::TruckSpeeRatio = 1.0f;
  w.Run(1.0f);
  EXPECT_NEAR(truck->addSpeedTime, clickTime - 1.0f, 0.05f);
}

TEST(TruckYard, GoodsAreNeverCountedTwice) {
  ProductionWorld w({.lines = 2, .yard = true, .truckLevel = 3});
  GameValue::ChocolateUnitPrice = 3;
  const float coins = GameData::GameCoin();
  GameObject* feeders = w.world().Create("Feeders");
  for (int lane = 1; lane <= 2; ++lane) {
    auto* feeder = feeders->AddComponent<DockFeeder>();
    feeder->lane = lane;
    feeder->interval = 12.0f;
  }
  const float box = GameValue::CapacityOfForklift / 6.0f;
  for (int second = 0; second < 90; ++second) {
    w.Run(1.0f);
    double cargo = 0.0;
    for (TruckScript* t : w.Trucks()) cargo += t->cargo();
    for (int n = 1; n <= 3; ++n) ASSERT_GE(w.factory().BoxHeapCapacity(n), 0.0f);
    ASSERT_NEAR(ProductionReport::Current().goodsLoaded, ProductionReport::Current().goodsSold + cargo, 1e-3) << second;
    // Goods come only from boxes; a full heap takes boxes without goods.
    ASSERT_LE(w.HeapTotal() + ProductionReport::Current().goodsLoaded,
              ProductionReport::Current().boxesLanded * box + 1e-3)
        << second;
  }
  EXPECT_GE(ProductionReport::Current().sales, 2);
  EXPECT_NEAR(GameData::GameCoin() - coins, 3.0 * ProductionReport::Current().goodsSold,
              1e-2 * ProductionReport::Current().goodsSold);
}

bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

TEST(TollGate, ASecondOpeningKeepsTheBarrierUpUntilTwoSecondsAfterIt) {
  ProductionWorld w({.yard = true, .truckLevel = 1});
  TollScript& toll = *w.yard().toll.get();
  Transform& fence = toll.comeFence->transform();
  const glm::quat up = Transform::QuatFromEuler({0, 0, 90});
  const glm::quat down = Transform::QuatFromEuler({0, 0, 0});
  const glm::quat exitRest = toll.backFence->transform().rotation();
  toll.ComeFenceUp();
  w.Run(1.0f);
  toll.ComeFenceUp();
  w.Run(1.0f);  // t = 2: up since t = 1.8
  EXPECT_TRUE(Near(fence.rotation(), up));
  w.Run(1.7f);  // t = 3.7: the first closing would have begun at 2.8
  EXPECT_TRUE(Near(fence.rotation(), up));
  w.Run(1.5f);  // t = 5.2: the closing began at 3.8 and ended at 5.0
  EXPECT_TRUE(Near(fence.rotation(), down));
  EXPECT_TRUE(Near(toll.backFence->transform().rotation(), exitRest));  // the exit barrier is its own
}

// Each barrier lies across its way when down and stands upright when up, its arm's far end
// high over its hinge: it never swings flat over the ground or down into it.
TEST(TollGate, BothBarriersLiftTheirArmsUpright) {
  ProductionWorld w({.yard = true, .truckLevel = 1});
  TollScript& toll = *w.yard().toll.get();
  for (GameObject* fence : {toll.comeFence.get(), toll.backFence.get()}) {
    ASSERT_NE(fence, nullptr);
    Transform* arm = fence->transform().Find("Arm");
    ASSERT_NE(arm, nullptr) << fence->name();
    const glm::vec3 hinge = fence->transform().position();
    const glm::vec3 down = arm->TransformPoint({6, 0, 0}) - hinge;
    EXPECT_NEAR(down.y, 0.0f, 0.05f) << fence->name() << " lies across its way";
    EXPECT_GT(std::abs(down.x), 5.9f) << fence->name() << " reaches across the lane (along x)";
  }
  toll.ComeFenceUp();
  toll.BackFenceUp();
  w.Run(1.0f);
  for (GameObject* fence : {toll.comeFence.get(), toll.backFence.get()}) {
    const glm::vec3 up = fence->transform().Find("Arm")->TransformPoint({6, 0, 0}) - fence->transform().position();
    EXPECT_GT(up.y, 5.9f) << fence->name() << " stands upright";
  }
}

}  // namespace
}  // namespace cacao::test
