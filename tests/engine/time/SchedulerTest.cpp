/*
 * Checks named calls, coroutines and fixed steps against game time, which follows the time scale,
 * and real time, which does not. A test schedules work on a component, advances the game by frames
 * or seconds, then reads the counters the component kept. Delays are checked a little before and
 * after they fall due, so that rounding of frame times does not decide the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class Baker : public Component {
 public:
  int baked = 0;
  int ticks = 0;
  std::vector<std::string> steps;
  const MethodTable* Methods() const override {
    // Invoke finds methods by these names, so a method left out of the table cannot be called by
    // name. The table is static: built once and shared by all instances.
    static const MethodTable table = MethodTable::Of<Baker>({{"Bake", &Baker::Bake}, {"Tick", &Baker::Tick}});
    return &table;
  }
  void Bake() { ++baked; }
  void Tick() { ++ticks; }

  // Passes through four kinds of wait and records a word after each, so the length of steps tells
  // which wait it has reached.
  Coroutine Steps() {
    steps.push_back("begin");
    co_await WaitForSeconds{1.0f};
    steps.push_back("after 1s");
    co_await WaitForSecondsRealtime{1.0f};
    steps.push_back("after 1s real");
    co_await WaitForNextFrame{};
    steps.push_back("next frame");
    co_await WaitForEndOfFrame{};
    steps.push_back("end of frame");
  }
};

TEST(Scheduler, InvokeByNameWaitsGameTimeAndRepeats) {
  test::TestGame game;
  auto* b = game.world().Create("Oven")->AddComponent<Baker>();
  b->Invoke("Bake", 0.5f);
  b->InvokeRepeating("Tick", 0.0f, 1.0f);
  EXPECT_TRUE(b->IsInvoking("Bake"));
  // The clock stands at 0.45 s, just short of the 0.5 s delay; the next 0.1 s carries it past.
  game.Seconds(0.45f);
  EXPECT_EQ(b->baked, 0);
  game.Seconds(0.1f);
  EXPECT_EQ(b->baked, 1);
  EXPECT_FALSE(b->IsInvoking("Bake"));
  EXPECT_TRUE(b->IsInvoking("Tick"));
  game.Seconds(2.0f);
  EXPECT_EQ(b->ticks, 3);  // at 0, 1 and 2 s
  b->CancelInvoke("Tick");
  game.Seconds(2.0f);
  EXPECT_EQ(b->ticks, 3);
}

TEST(Scheduler, TimeScaleZeroStopsGameTimeButNotRealTime) {
  test::TestGame game;
  auto* b = game.world().Create("Oven")->AddComponent<Baker>();
  b->Invoke("Bake", 0.2f);
  Time::SetTimeScale(0.0f);
  game.Seconds(1.0f);
  EXPECT_EQ(b->baked, 0);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
  Time::SetTimeScale(1.0f);
  // The delay of 0.2 s is still whole after the pause, because none of it was used up at scale 0.
  game.Seconds(0.25f);
  EXPECT_EQ(b->baked, 1);
}

// A game-time wait started after game time fell behind real time (a second paused at time
// scale 0) counts game time from where game time is, not real time.
TEST(Scheduler, AWaitStartedAfterGameTimeFellBehindRunsOnGameTime) {
  test::TestGame game;
  Time::SetTimeScale(0.0f);
  game.Seconds(1.0f);
  // Makes sure the gap is there: game time is about 0 and real time about 1, so a wait measured on
  // the wrong clock would end too early below.
  ASSERT_LT(Time::time() + 0.9f, Time::unscaledTime());
  struct Waiter : Component {
    bool done = false;
    Coroutine Wait() {
      co_await WaitForSeconds{1.0f};
      done = true;
    }
  };
  auto* w = game.world().Create("Waiter")->AddComponent<Waiter>();
  w->StartCoroutine(w->Wait());
  Time::SetTimeScale(0.5f);
  game.Seconds(1.2f);  // 0.6 s of game time, 1.2 s of real time
  EXPECT_FALSE(w->done) << "a second of game time has not passed";
  game.Seconds(1.0f);  // 1.1 s of game time
  EXPECT_TRUE(w->done);
}

TEST(Scheduler, UnknownMethodNameIsReportedAndNothingRuns) {
  test::TestGame game;
  auto* b = game.world().Create("Oven")->AddComponent<Baker>();
  LogCapture log;
  // A delay of 0 would run the call at the first chance, but an unknown name is reported at once
  // and nothing is scheduled.
  b->Invoke("Burn", 0.0f);
  EXPECT_TRUE(log.Contains("no method \"Burn\""));
  EXPECT_FALSE(b->IsInvoking());
}

TEST(Scheduler, StepSequenceWaitsInTurnAndEndsWithItsOwner) {
  test::TestGame game;
  GameObject* go = game.world().Create("Oven");
  auto* b = go->AddComponent<Baker>();
  b->StartCoroutine(b->Steps());
  EXPECT_EQ(b->steps, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  Time::SetTimeScale(0.0f);
  // The first wait is on game time, so two real seconds at scale 0 do not move it.
  game.Seconds(2.0f);
  EXPECT_EQ(b->steps.size(), 1u) << "game-time waits stop at time scale 0";
  Time::SetTimeScale(1.0f);
  game.Seconds(1.0f);
  ASSERT_EQ(b->steps.size(), 2u);
  // This wait is on real time; the extra 0.05 s covers the frame in which the wait began.
  game.Seconds(1.05f);
  ASSERT_GE(b->steps.size(), 3u);
  // Two frames are enough for the last two waits, the next frame and the end of a frame.
  game.Frames(2);
  EXPECT_EQ(b->steps.back(), "end of frame");

  auto* other = game.world().Create("Other")->AddComponent<Baker>();
  other->StartCoroutine(other->Steps());
  // Just the new sequence is counted, since the first one has run to its end.
  EXPECT_EQ(Scheduler::Current().runningCoroutines(), 1u);
  other->gameObject().SetActive(false);  // deactivating the object ends its sequences
  game.Frames(1);
  EXPECT_EQ(Scheduler::Current().runningCoroutines(), 0u);
  auto* third = game.world().Create("Third")->AddComponent<Baker>();
  third->Invoke("Bake", 1.0f);
  third->StartCoroutine(third->Steps());
  // Destroying the object must drop both kinds of pending work, the named call and the coroutine.
  game.world().Destroy(&third->gameObject());
  game.Frames(1);
  EXPECT_EQ(Scheduler::Current().runningCoroutines(), 0u);
  EXPECT_EQ(Scheduler::Current().pendingInvokes(), 0u);
}

TEST(Scheduler, FixedStepsFollowGameTime) {
  test::TestGame game;
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* c = game.world().Create("C")->AddComponent<Counter>();
  game.Seconds(1.0f);
  // 50 steps in one second mean a fixed step of 0.02 s. At scale 2 the same real second holds 100
  // more, which makes 150, and at scale 0 it adds none.
  EXPECT_EQ(c->fixed, 50);
  Time::SetTimeScale(2.0f);
  game.Seconds(1.0f);
  EXPECT_EQ(c->fixed, 150);
  Time::SetTimeScale(0.0f);
  game.Seconds(1.0f);
  EXPECT_EQ(c->fixed, 150);
}

}  // namespace
}  // namespace cacao
