#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ChainScene.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "game/core/GameReport.h"
#include "game/plantation/FarmerScript.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/PlantationReport.h"
#include "game/plantation/TreeScript.h"
#include "game/production/FactoryScript.h"
#include "game/production/FactoryWaitScript.h"
#include "game/production/ProductionReport.h"
#include "game/production/TruckScript.h"
#include "game/state/ChainModel.h"
#include "game/state/FactoryLinePace.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/StateHash.h"
#include "game/state/TableCheck.h"
#include "game/state/ValueModel.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class ChainTest : public test::ChainScene {
 protected:
  // The headless report's figures by name, as a run prints them.
  static std::map<std::string, std::string> Report() {
    std::map<std::string, std::string> figures;
    for (const auto& [name, value] : GameReport::Collect(false)) figures[name] = value;
    return figures;
  }

  // Every sheet at its top level and every area at its last stage, but the first, small
  // forklift loads: the top farmers fill them at once, so the forklifts, not the farmers, meet
  // the line whatever the balance of the top levels.
  static void SetTopLevelsWithSmallLoads(test::TestGame& game) {
    for (const char* sheet : TableCheck::kSheets) {
      int top = 0;
      if (const auto rows = ValueModel::ReadSheet(sheet)) {
        for (const ValueVO& row : *rows) top = std::max(top, row.Level);
      }
      game.engine().store().SetInt(std::string(sheet) + "_Level", top);
    }
    game.engine().store().SetInt("CapacityOfForklift_Level", 1);
    for (const char* area : TableCheck::kAreas) {
      game.engine().store().SetInt(std::string(area) + "_Level", TableCheck::kLastStage);
    }
  }

  // Goods on the heaps, in the trucks and sold must add up to what the factory put down.
  static void ExpectGoodsAddUp(test::TestGame& game, float startOnHeaps) {
    FactoryScript& factory = *FactoryScript::Instance;
    const double landed = ProductionReport::Current().boxesLanded * (GameValue::CapacityOfForklift / 6.0);
    double onHeaps = 0.0, inTrucks = 0.0;
    for (int n = 1; n <= 3; ++n) onHeaps += factory.BoxHeapCapacity(n);
    for (TruckScript* truck : All<TruckScript>(game)) inTrucks += truck->cargo();
    // Single floats: a millionth of the goods that went through, at least a thousandth.
    const double tolerance = std::max(1e-3, 1e-6 * (startOnHeaps + landed));
    EXPECT_NEAR(startOnHeaps + landed, onHeaps + inTrucks + ProductionReport::Current().goodsSold, tolerance)
        << "heaps " << onHeaps << ", trucks " << inTrucks << ", sold " << ProductionReport::Current().goodsSold;
  }
};

TEST_F(ChainTest, ALoadOfCocoaTravelsFromTreeToCoins) {
  test::TestGame game(7);
  StartGame(game);
  const float coinsAtStart = GameData::GameCoin();
  EXPECT_EQ(All<TreeScript>(game).size(), 60u);
  EXPECT_EQ(All<FarmerScript>(game).size(), static_cast<std::size_t>(GameValue::NumberOfWorkers));
  ASSERT_EQ(All<ForkliftScript>(game).size(), 1u);
  ForkliftScript& forklift = *All<ForkliftScript>(game).front();

  bool treePicked = false, farmerSubmitted = false;
  for (int frame = 0; frame < 60 * 150 && ProductionReport::Current().sales < 1; ++frame) {
    game.Frames(1);
    for (TreeScript* tree : All<TreeScript>(game)) treePicked = treePicked || tree->treeState != TreeState::complete;
    farmerSubmitted = farmerSubmitted || forklift.curCapacity > 0.0f;
  }
  EXPECT_TRUE(treePicked);
  EXPECT_TRUE(farmerSubmitted);
  EXPECT_GE(forklift.unloadings(), 1);
  EXPECT_EQ(ProductionReport::Current().unloadings, forklift.unloadings());
  // Every delivery carried two hand-overs, every hand-over one finished pick.
  EXPECT_EQ(PlantationReport::Current().deliveries, forklift.unloadings());
  EXPECT_GE(PlantationReport::Current().handOvers, 2 * PlantationReport::Current().deliveries);
  EXPECT_LE(PlantationReport::Current().handOvers, 2 * PlantationReport::Current().deliveries + 2);
  EXPECT_GE(PlantationReport::Current().picks, PlantationReport::Current().handOvers);
  EXPECT_GT(ProductionReport::Current().boxesLanded, 0);
  EXPECT_GE(ProductionReport::Current().sales, 1);
  EXPECT_GT(GameData::GameCoin(), coinsAtStart);
  EXPECT_NEAR(GameData::GameCoin() - coinsAtStart, ProductionReport::Current().coinsEarned, 1e-2);
  // Two farmer loads per unloading: each forklift load is CapacityOfForklift goods.
  EXPECT_LE(ProductionReport::Current().boxesLanded, 6 * ProductionReport::Current().unloadings);
  ExpectGoodsAddUp(game, 0.0f);
}

TEST_F(ChainTest, TheSameSaveAndSeedPlayTheSameGame) {
  std::vector<std::uint64_t> hashes;
  for (int run = 0; run < 2; ++run) {
    test::TestGame game(3);
    StartGame(game);
    game.Seconds(55.0f);
    hashes.push_back(StateHash::Compute());
    if (run == 1) {
      // And the hash sees the world: a farmer somewhere else makes another number.
      All<FarmerScript>(game).front()->transform().SetPosition({1000, 0, 0});
      EXPECT_NE(StateHash::Compute(), hashes[1]);
    }
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

// Two games one after the other in one process, each from a fresh save with the same seed: the
// second one's report starts from nothing, with no entry, count or measured way of the first
// left over, and after the same play it reads what the first one read, not the sum of both.
TEST_F(ChainTest, EachGameInAProcessCountsOnlyItsOwnPlay) {
  const char* const kCounts[] = {"sales",       "picked",     "unloadings",        "boxes on heaps",
                                 "truck loads", "goods sold", "loads handed over", "forklift loads delivered"};
  std::map<std::string, std::string> played[2];
  for (int run = 0; run < 2; ++run) {
    test::TestGame game(3);
    EXPECT_EQ(Report(), (std::map<std::string, std::string>{})) << "game " << run + 1 << " before its scene";
    EXPECT_EQ(ChainModel::FactoryLineRate(24.0f, 3), ChainModel::FactoryLineRate(24.0f, 3, 0.0f))
        << "game " << run + 1 << " is paced by a factory it has not built";
    EXPECT_TRUE(std::isinf(ChainModel::BaysRate(ChainInputs::FromGameValue(), 1.0f)))
        << "game " << run + 1 << " is paced by a truck yard it has not built";
    StartGame(game);
    const std::map<std::string, std::string> start = Report();
    for (const char* count : kCounts) {
      ASSERT_EQ(start.count(count), 1u) << count;
      EXPECT_EQ(start.at(count), "0") << count << " at the start of game " << run + 1;
    }
    game.Seconds(150.0f);
    played[run] = Report();
    EXPECT_NE(played[run].at("sales"), "0") << "game " << run + 1 << " sold nothing: there was nothing to count";
  }
  EXPECT_EQ(played[1], played[0]);
}

TEST_F(ChainTest, ARestartOnTheSameSaveKeepsCoinsAndHeaps) {
  test::TestGame game(5);
  StartGame(game);
  for (int frame = 0; frame < 60 * 150 && ProductionReport::Current().boxesLanded < 8; ++frame) game.Frames(1);
  ASSERT_GT(ProductionReport::Current().boxesLanded, 0);
  const float coins = GameData::GameCoin();
  float heaps[3];
  for (int n = 1; n <= 3; ++n) heaps[n - 1] = FactoryScript::Instance->BoxHeapCapacity(n);
  ASSERT_GT(heaps[0] + heaps[1] + heaps[2], 0.0f);

  game.Restart();
  StartGame(game);
  EXPECT_EQ(GameData::GameCoin(), coins);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(FactoryScript::Instance->BoxHeapCapacity(n), heaps[n - 1]) << n;
    EXPECT_EQ(GameData::GetHeapCapacity(n), heaps[n - 1]) << n;
  }
  // The world starts over, the save goes on: the goods still add up from the kept heaps.
  game.Seconds(20.0f);
  ExpectGoodsAddUp(game, heaps[0] + heaps[1] + heaps[2]);
}

// A long, busy plantation: every frame, no tree has two farmers walking to it or picking it,
// and an empty tree is full again only after its whole recovery time.
TEST_F(ChainTest, EveryTreeHasOneFarmerAndRipensOnlyAfterItsRecovery) {
  test::TestGame game(13);
  GameData::SetLevelValue("NumberOfWorkers", 8);
  GameData::SetLevelValue("NumberOfFroklifts", 3);
  StartGame(game);
  ASSERT_EQ(All<FarmerScript>(game).size(), 9u);
  ASSERT_EQ(GameValue::NumberOfFroklifts, 3);
  const std::vector<FarmerScript*> farmers = All<FarmerScript>(game);
  const std::vector<TreeScript*> trees = All<TreeScript>(game);
  std::vector<double> emptySince(trees.size(), -1.0);
  // The ripening runs in fixed steps: a step of slack either side of the frame it shows in.
  const double slack = 2.0 * Time::fixedDeltaTime();
  int sharedFrames = 0, earlyRefills = 0, refills = 0;
  std::string firstShare, firstEarly;
  constexpr int kFrames = 60 * 60 * 20;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.Frames(1);
    const double now = Time::timeAsDouble();
    bool shared = false;
    for (std::size_t a = 0; a < farmers.size(); ++a) {
      // Walking to its tree or picking it: the tree is this farmer's.
      auto atTree = [](const FarmerScript& f) {
        return f.targetTree && (f.state == FarmerState::pick || f.state == FarmerState::submit);
      };
      if (!atTree(*farmers[a])) continue;
      for (std::size_t b = a + 1; b < farmers.size(); ++b) {
        if (atTree(*farmers[b]) && farmers[b]->targetTree.get() == farmers[a]->targetTree.get()) {
          shared = true;
          if (firstShare.empty()) {
            firstShare = "farmers " + std::to_string(farmers[a]->_id) + " and " + std::to_string(farmers[b]->_id) +
                         " share a tree at " + std::to_string(now) + " s";
          }
        }
      }
    }
    sharedFrames += shared ? 1 : 0;
    for (std::size_t t = 0; t < trees.size(); ++t) {
      const bool empty = trees[t]->treeState == TreeState::empty;
      if (empty && emptySince[t] < 0.0) emptySince[t] = now;
      if (!empty && emptySince[t] >= 0.0) {
        ++refills;
        if (now - emptySince[t] < GameValue::TreeRecovery - slack) {
          ++earlyRefills;
          if (firstEarly.empty()) {
            firstEarly =
                "tree " + std::to_string(t) + " full again after " + std::to_string(now - emptySince[t]) + " s";
          }
        }
        emptySince[t] = -1.0;
      }
    }
  }
  EXPECT_EQ(sharedFrames, 0) << firstShare;
  EXPECT_EQ(earlyRefills, 0) << firstEarly;
  // The plantation was busy: trees went round their cycle many times.
  EXPECT_GT(refills, 50);
  EXPECT_GT(PlantationReport::Current().handOvers, 100);
}

// The top forklifts bring far more cocoa than the factory line's fixed pace turns into
// chocolate: the dock holds them in its queue instead of piling the cocoa up inside.
TEST_F(ChainTest, TheDockHoldsForkliftsWhileOneUnloadingWaitsInTheFactory) {
  test::TestGame game(11);
  SetTopLevelsWithSmallLoads(game);
  StartGame(game);
  ASSERT_EQ(All<ForkliftScript>(game).size(), static_cast<std::size_t>(GameValue::NumberOfFroklifts));
  ASSERT_GE(GameValue::NumberOfFroklifts, 4) << "the top tables' forklifts no longer outrun the factory line";

  int mostWaiting = 0, framesHeld = 0;
  long unloadingsAtOneMinute = 0;
  for (int frame = 0; frame < 60 * 150; ++frame) {
    game.Frames(1);
    mostWaiting = std::max(mostWaiting, FactoryScript::Instance->unitsWaiting());
    framesHeld += FactoryWaitScript::Instance->holdingForFactory() ? 1 : 0;
    if (frame == 60 * 60) unloadingsAtOneMinute = ProductionReport::Current().unloadings;
  }
  // The chain model reckons the line's pace with the dock's hold: what the upgrade rows, the
  // simulator and the offline page read is what the held dock really lets through.
  const double measured = static_cast<double>(ProductionReport::Current().unloadings - unloadingsAtOneMinute) / 90.0;
  const double modelled = ChainModel::FactoryLineRate(GameValue::CapacityOfForklift, GameValue::LineCount) /
                          static_cast<double>(GameValue::CapacityOfForklift);
  EXPECT_NEAR(measured, modelled, 0.06 * modelled) << "unloadings per second, held dock against the model";
  // An unloading is let in below one unloading's units; at most one more arrives on top.
  EXPECT_LT(mostWaiting, 2 * FactoryLinePace::kUnitsPerUnloading);
  EXPECT_GE(mostWaiting, FactoryLinePace::kUnitsPerUnloading) << "the factory was never full: no fault to mend here";
  EXPECT_GT(framesHeld, 0);
  // Held forklifts still unload in their turn, and nothing is lost on the way.
  EXPECT_GE(ProductionReport::Current().unloadings, 9);  // about one every 12.5 s at the held dock's pace
  ExpectGoodsAddUp(game, 0.0f);
}

// With one line the packing is the slowest step (a pack every 0.6 s, twice the carriers'
// time): the dock holds the forklifts while an unloading's chocolates wait to be packed, so
// the chocolates waiting stay bounded however long the game runs, and the line still packs
// at its own pace.
TEST_F(ChainTest, WithOneLineTheChocolatesWaitingForPackingStayBounded) {
  test::TestGame game(17);
  SetTopLevelsWithSmallLoads(game);
  game.engine().store().SetInt("GoodsCapacity2_Level", 0);
  game.engine().store().SetInt("GoodsCapacity3_Level", 0);
  StartGame(game);
  ASSERT_EQ(GameValue::LineCount, 1);
  ASSERT_GE(GameValue::NumberOfFroklifts, 4);
  FactoryScript& factory = *FactoryScript::Instance;
  int mostChocolates = 0;
  long unloadingsAtTwoMinutes = 0;
  constexpr int kMinutes = 12;
  for (int frame = 0; frame < 60 * 60 * kMinutes; ++frame) {
    game.Frames(1);
    mostChocolates = std::max(mostChocolates, factory.chocolatesWaiting());
    if (frame == 60 * 60 * 2) unloadingsAtTwoMinutes = ProductionReport::Current().unloadings;
  }
  // Let in below one unloading's packs, with at most one more unloading's on their way.
  EXPECT_LT(mostChocolates, 2 * FactoryLinePace::kPacksPerUnloading + FactoryLinePace::kChocolatesPerHolder);
  EXPECT_GE(mostChocolates, FactoryLinePace::kPacksPerUnloading)
      << "the packers were never behind: no fault to mend here";
  // Held for the packers, the dock still lets in what the line packs.
  const double measured =
      static_cast<double>(ProductionReport::Current().unloadings - unloadingsAtTwoMinutes) / (60.0 * (kMinutes - 2));
  const double modelled = ChainModel::FactoryLineRate(GameValue::CapacityOfForklift, GameValue::LineCount) /
                          static_cast<double>(GameValue::CapacityOfForklift);
  EXPECT_NEAR(measured, modelled, 0.04 * modelled) << "unloadings per second with one line, against the model";
  ExpectGoodsAddUp(game, 0.0f);
}

// The goods on their way through the factory hall are kept through a restart: counted in
// chocolate units, what the dock took in is what landed on the heaps and what the line holds,
// before the restart, right after it and once the line has run on.
TEST_F(ChainTest, ARestartMidLineLosesNoGoodsInTheFactory) {
  constexpr long kUnits = FactoryLinePace::kUnitsPerUnloading;
  constexpr long kUnitsPerBox = kUnits / FactoryLinePace::kBoxesPerUnloading;
  test::TestGame game(19);
  SetTopLevelsWithSmallLoads(game);
  game.engine().store().SetInt("GoodsCapacity2_Level", 0);
  game.engine().store().SetInt("GoodsCapacity3_Level", 0);
  StartGame(game);
  // Run until the line holds more than an unloading, some of it past the carrier.
  for (int frame = 0; frame < 60 * 180; ++frame) {
    game.Frames(1);
    if (frame > 60 * 60 && FactoryScript::Instance->unitsInLine() > kUnits &&
        FactoryScript::Instance->chocolatesWaiting() > 0 && FactoryScript::Instance->unitsWaiting() > 0) {
      break;
    }
  }
  const long held = FactoryScript::Instance->unitsInLine();
  ASSERT_GT(held, kUnits);
  EXPECT_EQ(ProductionReport::Current().unloadings * kUnits,
            ProductionReport::Current().boxesLanded * kUnitsPerBox + held);
  EXPECT_EQ(GameData::GetLineUnits(), held);
  ExpectGoodsAddUp(game, 0.0f);
  float heaps = 0.0f;
  for (int n = 1; n <= 3; ++n) heaps += FactoryScript::Instance->BoxHeapCapacity(n);

  game.Restart();
  StartGame(game);
  EXPECT_EQ(FactoryScript::Instance->unitsInLine(), held);
  game.Seconds(90.0f);
  const long nowHeld = FactoryScript::Instance->unitsInLine();
  EXPECT_EQ(ProductionReport::Current().unloadings * kUnits + held,
            ProductionReport::Current().boxesLanded * kUnitsPerBox + nowHeld);
  EXPECT_EQ(GameData::GetLineUnits(), nowHeld);
  // The kept units went on through the line and landed, ahead of the new unloadings'.
  EXPECT_GE(ProductionReport::Current().boxesLanded * kUnitsPerBox, held);
  ExpectGoodsAddUp(game, heaps);
}

}  // namespace
}  // namespace cacao
