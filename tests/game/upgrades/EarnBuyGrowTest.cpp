// From a fresh save, the loop the game is about: earn coins, buy levels on the pages the
// buildings open, and see the world grow. Every buy is a tap on a button's screen point.
#include <gtest/gtest.h>

#include "UpgradesScene.h"
#include "game/plantation/FarmerParents.h"
#include "game/plantation/FarmerScript.h"
#include "game/plantation/OfficeScript.h"
#include "game/plantation/TreeParents.h"
#include "game/production/FactoryScript.h"
#include "game/production/ProductionReport.h"
#include "game/state/GameValue.h"

namespace cacao::test {
namespace {

class EarnBuyGrow : public ::testing::Test {
 protected:
  // Plays in one-second steps until `done`, tapping what `each` asks for; false after `limit`.
  template <class Each, class Done>
  bool PlayUntil(float limit, Each each, Done done) {
    for (float t = 0.0f; t < limit; t += 1.0f) {
      if (done()) return true;
      each();
      scene.game.Seconds(1.0f);
    }
    return done();
  }
  // Taps the row's buy button, or its free one (a level for a video, granted at once with
  // advertisements off), when it shows.
  void BuyIfShown(const std::string& sheet) {
    UpgradeItem* row = scene.Row(sheet);
    if (!row) return;
    if (UpgradesScene::Shown(row->UpgradeBtn))
      scene.Tap(row->UpgradeBtn);
    else if (UpgradesScene::Shown(row->freeBtn))
      scene.Tap(row->freeBtn);
  }
  void Close() {
    scene.Tap(scene.Page()->closeBtn);
    scene.game.Frames(2);
    ASSERT_EQ(scene.Page(), nullptr);
  }
  std::vector<FarmerScript*> Farmers() {
    std::vector<FarmerScript*> farmers;
    FarmerParents::Instance->gameObject().GetComponentsInChildren(farmers, false);
    return farmers;
  }

  UpgradesScene scene;
};

// In the order the shipped balance asks for: the office's rows are the cheap first buys and
// the trucks the chain's first limit, then the farmers, then the factory's second line.
TEST_F(EarnBuyGrow, ABetterPriceTheThirdFarmerAndTheSecondLineFromAFreshSave) {
  // The office: a better price and more trucks, and the next sale earns the price.
  scene.TapBuilding(*OfficeScript::Instance->target);
  ASSERT_EQ(scene.Page()->type, "Office");
  const float price = GameValue::ChocolateUnitPrice;
  ASSERT_TRUE(PlayUntil(
      900.0f,
      [&] {
        for (const char* sheet : {"ChocolateUnitPrice", "NumberOfTrucks", "CapacityOfTrucks", "TruckSpeed"})
          BuyIfShown(sheet);
      },
      [] {
        return GameData::GetLevelValue("ChocolateUnitPrice") >= 3 && GameData::GetLevelValue("NumberOfTrucks") >= 2;
      }))
      << "coins " << GameData::GameCoin();
  EXPECT_GT(GameValue::ChocolateUnitPrice, price);
  Close();
  const long sales = ProductionReport::Current().sales;
  const double coins = ProductionReport::Current().coinsEarned, goods = ProductionReport::Current().goodsSold;
  ASSERT_TRUE(PlayUntil(
      600.0f, [] {}, [&] { return ProductionReport::Current().sales > sales; }));
  const double earned = ProductionReport::Current().coinsEarned - coins,
               sold = ProductionReport::Current().goodsSold - goods;
  ASSERT_GT(sold, 0.0);
  EXPECT_NEAR(earned / sold, GameValue::ChocolateUnitPrice, 1e-3);
  EXPECT_GT(earned / sold, price);

  // The plantation: a third farmer.
  ASSERT_EQ(Farmers().size(), 2u);
  scene.TapBuilding(*TreeParents::Instance->target);
  ASSERT_EQ(scene.Page()->type, "Plantation");
  ASSERT_TRUE(PlayUntil(
      1800.0f, [&] { BuyIfShown("NumberOfWorkers"); }, [] { return GameData::GetLevelValue("NumberOfWorkers") >= 2; }));
  EXPECT_EQ(GameValue::NumberOfWorkers, 3);
  Close();
  ASSERT_EQ(Farmers().size(), 3u);
  FarmerScript* third = Farmers().back();
  const glm::vec3 from = third->transform().position();
  scene.game.Seconds(3.0f);
  // It goes to work: out to a tree, or already picking at one beside where it appeared.
  EXPECT_TRUE(third->targetTree);
  EXPECT_TRUE(glm::distance(third->transform().position(), from) > 0.5f || third->isPick);

  // The factory: fill stage 1, advance, then build warehouse 2 as soon as it is affordable.
  scene.TapBuilding(*FactoryScript::Instance->target);
  ASSERT_NE(scene.Page(), nullptr);
  ASSERT_EQ(scene.Page()->type, "Production");
  EXPECT_EQ(GameValue::LineCount, 1);
  const bool built = PlayUntil(
      2400.0f,
      [&] {
        for (const char* sheet : {"GoodsCapacity1", "NumberOfFroklifts", "CapacityOfForklift", "ForkliftSpeed"}) {
          BuyIfShown(sheet);
        }
        if (UpgradesScene::Shown(scene.Page()->advancedBtn)) scene.Tap(scene.Page()->advancedBtn);
        if (GameData::GetLevelValue("Production") >= 2) BuyIfShown("GoodsCapacity2");
      },
      [] { return GameData::GetLevelValue("GoodsCapacity2") >= 1; });
  ASSERT_TRUE(built) << "coins " << GameData::GameCoin();
  EXPECT_EQ(GameValue::LineCount, 2);
  EXPECT_GT(GameValue::GoodsCapacity2, 0.0f);
  Close();
  // Line 2 takes packs: boxes land on its heap.
  const long boxes = ProductionReport::Current().boxesLanded;
  EXPECT_TRUE(PlayUntil(
      300.0f, [] {}, [] { return FactoryScript::Instance->BoxHeapCapacity(2) > 0.0f; }));
  EXPECT_GT(ProductionReport::Current().boxesLanded, boxes);
}

}  // namespace
}  // namespace cacao::test
