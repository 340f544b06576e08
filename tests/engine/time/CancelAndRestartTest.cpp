/*
 * Repeats start and stop rounds on one component to check that work begun after a cancel is itself
 * reached by the next cancel. One test switches the object off and on around coroutines, the other
 * cancels named calls next to a neighbour that must keep its own.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// A pooled item: switched off and on again many times, scheduling anew each time it is out.
class Item : public Component {
 public:
  int calls = 0;
  int steps = 0;
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable::Of<Item>({{"Call", &Item::Call}});
    return &table;
  }
  void Call() { ++calls; }
  Coroutine Loop() {
    for (;;) {
      co_await WaitForNextFrame{};
      ++steps;
    }
  }
};

TEST(CancelAndRestart, SequencesStartedAfterASwitchOffAreStoppedByTheNextOne) {
  test::TestGame game;
  GameObject* go = game.world().Create("Item");
  Item* item = go->AddComponent<Item>();
  for (int round = 0; round < 3; ++round) {
    // Two endless loops per round: the count below must be 2 each time, not 4 and then 6.
    item->StartCoroutine(item->Loop());
    item->StartCoroutine(item->Loop());
    game.Frames(2);
    EXPECT_EQ(Scheduler::Current().runningCoroutines(), 2u) << "round " << round;
    go->SetActive(false);
    EXPECT_EQ(Scheduler::Current().runningCoroutines(), 0u) << "round " << round;
    go->SetActive(true);
  }
  // The object is on again, yet its old loops must not resume, so the step count stays put.
  const int steps = item->steps;
  game.Frames(3);
  EXPECT_EQ(item->steps, steps);
}

TEST(CancelAndRestart, CallsScheduledAfterACancelAreCancelledByTheNextOne) {
  test::TestGame game;
  Item* item = game.world().Create("Item")->AddComponent<Item>();
  Item* other = game.world().Create("Other")->AddComponent<Item>();
  other->Invoke("Call", 0.5f);
  for (int round = 0; round < 3; ++round) {
    item->Invoke("Call", 0.5f);
    EXPECT_TRUE(item->IsInvoking("Call"));
    item->CancelInvoke();
    EXPECT_FALSE(item->IsInvoking());
  }
  item->Invoke("Call", 0.1f);
  item->CancelInvoke("Call");
  // Only this second call may run, so calls ends at 1.
  item->Invoke("Call", 0.1f);
  EXPECT_TRUE(item->IsInvoking()) << "cancelling by name keeps later calls";
  game.Seconds(1.0f);
  EXPECT_EQ(item->calls, 1);
  EXPECT_EQ(other->calls, 1) << "the neighbour's call is untouched";
}

}  // namespace
}  // namespace cacao
