// The unloading dock: one forklift at a time, lanes taking turns, the worker's animations
// and the 60 cocoa of each unloading.
#include <gtest/gtest.h>

#include "ProductionWorld.h"
#include "engine/render/Animator.h"
#include "game/state/FactoryLinePace.h"

namespace cacao::test {
namespace {

TEST(UnloadingDock, ASingleForkliftUnloadsAtOnceAndTheLineGetsSixtyCocoaAfterAMoment) {
  ProductionWorld w({});
  DockFeeder& forklift = w.Forklift();
  forklift.Arrive();
  EXPECT_EQ(forklift.unloadings(), 1);
  EXPECT_EQ(w.dock().anim->currentState(), "down");
  w.Run(0.65f);
  EXPECT_EQ(w.factory().itemsInFlight(), 0);  // the cocoa starts 0.7 s after Down
  w.Run(0.6f);                                // 30 frames later all 60 are on the way
  EXPECT_EQ(w.factory().itemsInFlight(), 60);
  w.Run(1.0f);  // 2 s after Down the forklift reverses and leaves
  EXPECT_TRUE(w.dock().curForklift_1.empty());
  EXPECT_FALSE(forklift.queued());
  EXPECT_EQ(w.dock().index, 1);
}

// Each unloading leaves a full unloading's units in the factory, so the next forklift waits
// on its head slot until the line has taken some: turns are counted in unloadings.
void RunUntilUnloadings(ProductionWorld& w, long unloadings) {
  for (int frame = 0; frame < 60 * 60 && ProductionReport::Current().unloadings < unloadings; ++frame)
    w.Run(1.0f / 60.0f);
  ASSERT_EQ(ProductionReport::Current().unloadings, unloadings);
}

TEST(UnloadingDock, LanesTakeTurnsWhileBothHaveForkliftsWaiting) {
  ProductionWorld w({});
  DockFeeder& a = w.Forklift(1);
  DockFeeder& b = w.Forklift(2);
  DockFeeder& c = w.Forklift(2);
  DockFeeder& d = w.Forklift(1);
  a.Arrive();
  b.Arrive();
  c.Arrive();
  d.Arrive();
  EXPECT_EQ(a.unloadings(), 1);
  EXPECT_EQ(b.unloadings() + c.unloadings() + d.unloadings(), 0);
  w.Run(2.2f);  // a is done: the turn passes to lane 2, whose head waits for the factory
  EXPECT_EQ(w.dock().index, 2);
  EXPECT_EQ(b.unloadings(), 0);
  EXPECT_TRUE(w.dock().holdingForFactory());
  RunUntilUnloadings(w, 2);
  EXPECT_EQ(b.unloadings(), 1);
  EXPECT_EQ(d.unloadings(), 0);
  RunUntilUnloadings(w, 3);  // b is done: lane 1 has d waiting, so the turn returns
  EXPECT_EQ(w.dock().index, 1);
  EXPECT_EQ(d.unloadings(), 1);
  EXPECT_EQ(c.unloadings(), 0);
  RunUntilUnloadings(w, 4);  // d is done and lane 1 is empty: c unloads
  EXPECT_EQ(c.unloadings(), 1);
  EXPECT_LT(w.factory().unitsWaiting(), 2 * FactoryLinePace::kUnitsPerUnloading);
}

// A turn held by a lane with nobody at the dock would leave the dock idle until that lane's
// next forklift came round: the lane that has a forklift there takes it.
TEST(UnloadingDock, ALaneWithAForkliftTakesTheTurnFromAnEmptyLane) {
  ProductionWorld w({});
  DockFeeder& second = w.Forklift(2);
  second.Arrive();  // the turn starts with lane 1, which is empty
  EXPECT_EQ(second.unloadings(), 1);
  EXPECT_EQ(w.dock().index, 2);
  w.Run(2.2f);  // done and gone: lane 2 keeps the turn with nobody left in it
  EXPECT_TRUE(w.dock().curForklift_2.empty());
  DockFeeder& first = w.Forklift(1);
  first.Arrive();
  RunUntilUnloadings(w, 2);
  EXPECT_EQ(first.unloadings(), 1);
  EXPECT_EQ(w.dock().index, 1);
}

TEST(UnloadingDock, TheWorkerIdlesBetweenUnloadingsAndNotDuringThem) {
  ProductionWorld w({});
  Animator& worker = *w.dock().anim.get();
  auto idles = [&] {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += worker.TimesSet("Idle_" + std::to_string(i));
    return n;
  };
  w.Run(3.1f);
  EXPECT_EQ(idles(), 1);  // first after 3 s
  w.Run(5.0f);
  EXPECT_EQ(idles(), 2);  // then every 5 s
  DockFeeder& forklift = w.Forklift();
  forklift.Arrive();
  const int before = idles();
  w.Run(4.9f);  // the unloading cancels the idles; they start again 3 s after it ends
  EXPECT_EQ(idles(), before);
  w.Run(0.3f);
  EXPECT_EQ(idles(), before + 1);
  EXPECT_EQ(worker.TimesEntered("down"), 1);
}

}  // namespace
}  // namespace cacao::test
