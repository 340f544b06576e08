// The factory line: what one unloading yields, the heaps' arithmetic and what survives a
// restart.
#include <gtest/gtest.h>

#include <cmath>

#include "ProductionWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/MessageCenter.h"
#include "game/core/TarnPoolManager.h"

namespace cacao::test {
namespace {

// Long enough for 60 cocoa to become boxes on the heaps with one line (the packs are the
// slowest stage: 24 packs at 0.6 s each).
constexpr float kUnloadingSettles = 75.0f;

struct UnloadingCase {
  int lines;
  float frame;
  float timeScale;
};

class OneUnloading : public ::testing::TestWithParam<UnloadingCase> {};

// Runs one forklift load through the line for 75 s of game time, then checks the heaps, the
// leftover counters and the report. The checks need everything to have landed by then, so a slower
// stage in the factory calls for a larger kUnloadingSettles.
TEST_P(OneUnloading, AddsExactlyOneForkliftLoadSpreadOverTheLines) {
  const UnloadingCase c = GetParam();
  ProductionWorld w({.lines = c.lines});
  // Set after the world is built, because Build resets the scale to 1. The destructor of
  // ProductionWorld sets it back to 1, so the scale does not leak into the next test.
  Time::SetTimeScale(c.timeScale);
  w.Forklift().Arrive();
  // Run counts real seconds, so dividing by the scale keeps the game time at 75 s: at scale 3 it
  // runs 25 real seconds, at scale 0.5 it runs 150.
  w.Run(kUnloadingSettles / c.timeScale, c.frame);

  const float load = GameValue::CapacityOfForklift;
  EXPECT_NEAR(w.HeapTotal(), load, load * 1e-5f);
  EXPECT_EQ(ProductionReport::Current().boxesLanded, 6);
  for (int n = 1; n <= 3; ++n) {
    // Six boxes divide evenly over one, two or three lines. With two lines, heaps 1 and 2 each
    // expect half the load (three boxes) and heap 3 expects 0.
    const float expected = n <= c.lines ? load / static_cast<float>(c.lines) : 0.0f;
    EXPECT_NEAR(w.factory().BoxHeapCapacity(n), expected, load * 1e-5f) << "heap " << n;
  }
  // Nothing is left on the way and every item went back to its pool.
  EXPECT_EQ(w.factory().itemsInFlight(), 0);
  EXPECT_EQ(w.factory().bornChocolateCount(), 0);
  EXPECT_EQ(w.factory().chocolateCount(), 0);
  EXPECT_EQ(ProductionReport::Current().unloadings, 1);
}

// The cases vary the game time that passes in one frame, from 1/288 s (144 frames a second at half
// speed) to 0.05 s (60 frames a second at triple speed). The yield has to be the same for each.
INSTANTIATE_TEST_SUITE_P(FramesAndTimeScales, OneUnloading,
                         ::testing::Values(UnloadingCase{1, 1.0f / 60.0f, 1.0f}, UnloadingCase{3, 1.0f / 30.0f, 1.0f},
                                           UnloadingCase{2, 1.0f / 60.0f, 3.0f},
                                           UnloadingCase{3, 1.0f / 144.0f, 0.5f}));

TEST(FactoryLine, ASecondUnloadingReusesThePooledItems) {
  ProductionWorld w({.lines = 1});
  w.Forklift().Arrive();
  w.Run(kUnloadingSettles);
  TarnPoolManager* pool = TarnPoolManager::Instance.get();
  ASSERT_NE(pool, nullptr);
  const char* const kinds[] = {"cocoa_fruit", "roast_fruit", "chocolate_pack", "chocolate_box", "GameObject"};
  std::vector<std::size_t> idle;
  // The idle counts are taken once the first wave has settled and serve as the baseline. An item
  // created for the second wave would come back to its pool and raise the count above it.
  for (const char* kind : kinds) idle.push_back(pool->IdleCount(kind));
  // Shows that the pool really holds cocoa, since comparing 0 with 0 further down would prove
  // nothing.
  EXPECT_GT(idle[0], 0u);
  w.Forklift().Arrive();
  w.Run(kUnloadingSettles);
  EXPECT_EQ(ProductionReport::Current().unloadings, 2);
  EXPECT_NEAR(w.HeapTotal(), 2 * GameValue::CapacityOfForklift, 1e-3f);
  // The same copies went round again: no item was made for the second, identical wave.
  // (The cocoa variants are drawn at random, so their pools may differ.)
  for (std::size_t i = 0; i < idle.size(); ++i) EXPECT_EQ(pool->IdleCount(kinds[i]), idle[i]) << kinds[i];
  EXPECT_EQ(w.factory().itemsInFlight(), 0);
}

TEST(FactoryLine, AFullHeapTakesBoxesAndAddsNothing) {
  ProductionWorld w({.lines = 1});
  const float capacity = GameValue::GoodsCapacity1;
  // The heap is filled before the handler is registered, so only messages sent during the
  // unloading are counted.
  w.factory().SetBoxHeapCapacity(1, capacity);
  int messages = 0;
  float lastAmount = -1.0f;
  auto handler = MessageHandler::Lambda([&](const MessageData* d) {
    ++messages;
    lastAmount = d->valueFloat;
  });
  MessageCenter::Instance().Register("Get_Goods_1", handler);
  w.Forklift().Arrive();
  w.Run(kUnloadingSettles);
  // The handler captures local variables by reference, so it has to be removed before they go out
  // of scope.
  MessageCenter::Instance().Remove("Get_Goods_1", handler);
  EXPECT_EQ(ProductionReport::Current().boxesLanded, 6);
  // A box that adds nothing still sends its message, and the message carries the heap's amount,
  // which here stays at capacity.
  EXPECT_EQ(messages, 6);
  EXPECT_FLOAT_EQ(lastAmount, capacity);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), capacity);
  EXPECT_FLOAT_EQ(GameData::GetHeapCapacity(1), capacity);
}

// One amount put on a heap, with the expected result: the amount kept, the number of box models
// shown and the text on the plate.
struct HeapCase {
  float capacity;
  float amount;
  float stored;
  int models;
  const char* plate;
};

class HeapSetter : public ::testing::TestWithParam<HeapCase> {};

TEST_P(HeapSetter, StoresDrawsAndSaves) {
  const HeapCase c = GetParam();
  ProductionWorld w({.lines = 1});
  // Written after the world is built, because Build loads the values from the saved levels and
  // would replace it.
  GameValue::GoodsCapacity1 = c.capacity;
  w.factory().SetBoxHeapCapacity(1, c.amount);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), c.stored);
  EXPECT_FLOAT_EQ(GameData::GetHeapCapacity(1), c.stored);
  // A positive amount shows int(amount / capacity * 11) + 1 models: 250 of 500 gives int(5.5) + 1
  // = 6, and a full heap gives 12. An amount of zero shows none.
  EXPECT_EQ(w.factory().BoxHeapCount(1), c.models);
  int shown = 0;
  for (Transform* box : w.factory().boxHeap_1->transform().children()) shown += box->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, c.models);
  EXPECT_EQ(w.factory().numPlaneText_1->text(), c.plate);
}

// The edge cases are a negative amount, which is stored as 0, and 37.9, which is stored whole but
// shown as 37. The plate writes the capacity in short form, so 10000000 reads 1E+07.
INSTANTIATE_TEST_SUITE_P(Amounts, HeapSetter,
                         ::testing::Values(HeapCase{500, 250, 250, 6, "250/500"}, HeapCase{500, 0, 0, 0, "0/500"},
                                           HeapCase{500, -3, 0, 0, "0/500"}, HeapCase{500, 37.9f, 37.9f, 1, "37/500"},
                                           HeapCase{500, 500, 500, 12, "500/500"}, HeapCase{1.5f, 1, 1, 8, "1/1.5"},
                                           HeapCase{10000000, 10, 10, 1, "10/1E+07"}));

TEST(FactoryLine, ABoxOnAnAlmostFullHeapFillsItToCapacity) {
  ProductionWorld w({.lines = 1});
  GameValue::GoodsCapacity1 = 500;
  GameValue::CapacityOfForklift = 120;  // boxes of 20
  w.factory().SetBoxHeapCapacity(1, 490);
  float announced = -1.0f;
  auto handler = MessageHandler::Lambda([&](const MessageData* d) { announced = d->valueFloat; });
  MessageCenter::Instance().Register("Get_Goods_1", handler);
  // 490 + 20 would be 510, so the heap is cut to 500 and 10 units are lost. The message announces
  // the new total, not the size of the box.
  w.factory().ADDBoxHeapCount_1();
  MessageCenter::Instance().Remove("Get_Goods_1", handler);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), 500);
  EXPECT_FLOAT_EQ(announced, 500);
  EXPECT_EQ(w.factory().numPlaneText_1->text(), "500/500");
}

TEST(FactoryLine, HeapAmountsSurviveARestartOfTheGameScene) {
  ProductionWorld w({.lines = 3});
  w.factory().SetBoxHeapCapacity(1, 12.5f);
  w.factory().SetBoxHeapCapacity(2, 40.0f);
  w.factory().SetBoxHeapCapacity(3, 0.0f);
  // The save is kept while the world is built anew, so the amounts read below can come only from
  // what SetBoxHeapCapacity saved.
  w.Restart();
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(1), 12.5f);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(2), 40.0f);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(3), 0.0f);
  // The same rule as in the HeapSetter cases, computed here because GoodsCapacity2 comes from the
  // loaded level. If it were 100, 40 units would show int(4.4) + 1 = 5 models.
  const int models2 = static_cast<int>(40.0f / GameValue::GoodsCapacity2 * 11) + 1;
  EXPECT_EQ(w.factory().BoxHeapCount(2), models2);
  EXPECT_EQ(w.factory().BoxHeapCount(3), 0);
}

TEST(FactoryLine, UnbuiltLinesAreHiddenAndGetNoPacks) {
  ProductionWorld w({.lines = 1});
  EXPECT_FALSE(w.factory().sortingl_2->activeSelf());
  EXPECT_FALSE(w.factory().numPlane_3->activeSelf());
  EXPECT_FALSE(w.factory().hamalGround_2->activeSelf());
  w.Forklift().Arrive();
  w.Run(kUnloadingSettles);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(2), 0.0f);
  EXPECT_FLOAT_EQ(w.factory().BoxHeapCapacity(3), 0.0f);
  EXPECT_EQ(w.factory().hamal_1->TimesSet("Move"), 6);
  // A capacity upgrade shows the line at once.
  GameData::SetLevelValue("GoodsCapacity2", 1);
  GameValue::LoadValue("GoodsCapacity2");
  // No frame runs between LoadValue and this check, so the line has to appear within the call
  // itself.
  EXPECT_TRUE(w.factory().sortingl_2->activeSelf());
  EXPECT_EQ(GameValue::LineCount, 2);
}

TEST(FactoryLine, ChocolateCarriersTakeWholeChocolatesOnly) {
  // 45 units: the holder leaves with 2 chocolates and 5 units stay; 15 units: it leaves empty.
  ProductionWorld w({.lines = 1});
  for (int i = 0; i < 45; ++i) w.factory().BornChocolate();
  w.Run(0.65f);
  // A chocolate takes 20 units, so 45 units give two chocolates and leave 5. The units are already
  // gone from the count at 0.65 s, long before the packs reach the baler.
  EXPECT_EQ(w.factory().bornChocolateCount(), 5);
  w.Run(20.0f);
  EXPECT_EQ(w.factory().bornChocolateCount(), 5);
  EXPECT_EQ(w.factory().chocolateCount(), 0);
  EXPECT_EQ(w.factory().boxCount(1), 2);  // two packs reached line 1's baler
}

TEST(FactoryLine, PacksGoToTheLinesInTurn) {
  ProductionWorld w({.lines = 3});
  // Each call adds one unit, so 80 calls make exactly four chocolates with no remainder.
  for (int i = 0; i < 4 * 20; ++i) w.factory().BornChocolate();
  w.Run(30.0f);
  // Four chocolates: lines 1, 2, 3, 1.
  EXPECT_EQ(w.factory().boxCount(1), 2);
  EXPECT_EQ(w.factory().boxCount(2), 1);
  EXPECT_EQ(w.factory().boxCount(3), 1);
  EXPECT_EQ(w.factory().CurLine(), 2);
}

// The chimney smokes while anything is on its way through the hall and dies down when the
// last box has landed.
TEST(FactoryLine, TheChimneySmokesWhileTheFactoryWorks) {
  ProductionWorld w({.lines = 1});
  GameObject* chimney = w.world().Find("/Factory/Smoke");
  ASSERT_NE(chimney, nullptr);
  const ParticleBurst* smoke = chimney->GetComponent<ParticleBurst>();
  ASSERT_NE(smoke, nullptr);
  w.Run(1.0f);
  EXPECT_FALSE(smoke->isEmitting()) << "an idle factory";
  w.Forklift().Arrive();
  w.Run(5.0f);
  // Makes sure the load is still on its way after 5 s. Without this, the smoke check would not
  // show that work in progress drives the smoke.
  EXPECT_GT(w.factory().itemsInFlight(), 0);
  EXPECT_TRUE(smoke->isEmitting());
  w.Run(kUnloadingSettles);
  ASSERT_EQ(w.factory().itemsInFlight(), 0);
  EXPECT_FALSE(smoke->isEmitting()) << "the last box has landed";
}

}  // namespace
}  // namespace cacao::test
