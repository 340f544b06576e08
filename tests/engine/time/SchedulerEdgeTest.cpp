/*
 * Checks the scheduler where a call or coroutine changes the very thing that is running it: it
 * cancels itself, switches its object off or destroys its owner. The workers count what ran, and
 * the tests step whole frames and compare the counts. The last tests feed the clock an overlong
 * frame and time values that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// Kept outside the worker because the worker is gone by the time the count is read. It is shared,
// so a test sets it to 0 before use.
int g_selfDestroys = 0;

// A worker whose calls and steps do the awkward things game code does from inside them.
class Worker : public Component {
 public:
  int ticks = 0;
  int others = 0;
  int after = 0;
  int childSteps = 0;
  // Must be set before CancelVictim runs, which uses it unchecked.
  Worker* victim = nullptr;
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable::Of<Worker>({{"TickOnceThenStop", &Worker::TickOnceThenStop},
                                                              {"Other", &Worker::Other},
                                                              {"CancelVictim", &Worker::CancelVictim},
                                                              {"DestroySelf", &Worker::DestroySelf}});
    return &table;
  }
  void TickOnceThenStop() {
    ++ticks;
    CancelInvoke("TickOnceThenStop");
  }
  void Other() { ++others; }
  void CancelVictim() { victim->CancelInvoke(); }
  void DestroySelf() {
    ++g_selfDestroys;
    // Destroys the object this method runs on, so no member may be touched after this line.
    gameObject().world().DestroyImmediate(&gameObject());
  }

  Coroutine SwitchOffFirst() {
    // The switch-off comes while the first step is still running, before the coroutine has reached
    // any wait. After is counted only if it is wrongly resumed.
    gameObject().SetActive(false);
    co_await WaitForNextFrame{};
    ++after;
  }
  Coroutine StopAllFirst() {
    StopAllCoroutines();
    co_await WaitForNextFrame{};
    ++after;
  }
  Coroutine WaitNoNumber() {
    co_await WaitForSeconds{std::numeric_limits<float>::quiet_NaN()};
    ++after;
  }
  Coroutine Child() {
    for (;;) {
      ++childSteps;
      co_await WaitForNextFrame{};
    }
  }
  Coroutine StartsAnotherThenDestroysOwner() {
    co_await WaitForNextFrame{};
    // Child runs at once to its first wait, so childSteps is already 1 when this line returns.
    StartCoroutine(Child());
    co_await WaitForNextFrame{};
    gameObject().world().DestroyImmediate(&gameObject());
    co_await WaitForNextFrame{};
    // Lies behind the owner's destruction, so a resume would write to a destroyed worker.
    ++after;
  }
};

TEST(SchedulerEdges, ASequenceThatEndsItsOwnRunInItsFirstStepNeverResumes) {
  struct Case {
    const char* what;
    // A pointer to member function lets one test body start either sequence on a fresh worker.
    Coroutine (Worker::*sequence)();
  };
  for (const Case& c : {Case{"switches its object off", &Worker::SwitchOffFirst},
                        Case{"stops all sequences of its component", &Worker::StopAllFirst}}) {
    SCOPED_TRACE(c.what);
    test::TestGame game;
    GameObject* go = game.world().Create("Item");
    Worker* w = go->AddComponent<Worker>();
    w->StartCoroutine((w->*c.sequence)());
    go->SetActive(true);  // a pooled item handed out again before the next frame
    game.Frames(3);
    EXPECT_EQ(w->after, 0);
    EXPECT_EQ(Scheduler::Current().runningCoroutines(), 0u);
  }
}

TEST(SchedulerEdges, SequencesStartOthersAndSurviveTheirOwnersDestruction) {
  test::TestGame game;
  Worker* w = game.world().Create("Item")->AddComponent<Worker>();
  w->StartCoroutine(w->StartsAnotherThenDestroysOwner());
  game.Frames(1);
  EXPECT_EQ(w->childSteps, 1) << "the started sequence runs at once up to its first wait";
  // Turns false once the worker is destroyed, whereas the plain pointer w would dangle.
  Ref<Worker> ref(w);
  game.Frames(1);
  EXPECT_FALSE(ref);
  game.Frames(3);
  EXPECT_EQ(Scheduler::Current().runningCoroutines(), 0u) << "both sequences ended with their owner";
}

TEST(SchedulerEdges, CallsThatCancelThemselvesOrOthersOrDestroyTheirOwner) {
  test::TestGame game;
  Worker* a = game.world().Create("A")->AddComponent<Worker>();
  Worker* b = game.world().Create("B")->AddComponent<Worker>();
  // The first tick at 0.1 s cancels the repeat from inside its own call, so the one due at 0.2 s
  // never comes.
  a->InvokeRepeating("TickOnceThenStop", 0.1f, 0.1f);
  b->InvokeRepeating("Other", 0.05f, 0.05f);
  a->victim = b;
  // Lies between two ticks of b: those at 0.05, 0.1, 0.15 and 0.2 s run, and the one at 0.25 s is
  // cancelled.
  a->Invoke("CancelVictim", 0.225f);
  game.Seconds(1.0f);
  EXPECT_EQ(a->ticks, 1) << "a repeating call that cancels itself runs once";
  EXPECT_EQ(b->others, 4) << "0.05 s to 0.2 s; cancelled by the other component's call at 0.225 s";
  EXPECT_FALSE(b->IsInvoking());

  g_selfDestroys = 0;
  a->InvokeRepeating("DestroySelf", 0.0f, 0.1f);
  // Due at once like DestroySelf, so the owner's destruction happens while b's call is also
  // waiting; b goes from 4 to 5.
  b->Invoke("Other", 0.0f);
  Ref<Worker> ref(a);
  game.Frames(10);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g_selfDestroys, 1) << "a repeating call ends with its owner";
  EXPECT_EQ(b->others, 5) << "other components' calls of the same pass still run";
  EXPECT_EQ(Scheduler::Current().pendingInvokes(), 0u);
}

TEST(SchedulerEdges, ALongFrameAdvancesTheGameAtMostTheMaximumStepAtAnyTimeScale) {
  // At scale 3 a cap on real time alone would let the game advance three times the maximum step,
  // so both scales must give the same limit.
  for (float scale : {1.0f, 3.0f}) {
    SCOPED_TRACE(scale);
    test::TestGame game;
    Time::SetTimeScale(scale);
    const double before = Time::clock().time;
    game.engine().Step(5.0f);
    const Clock& c = Time::clock();
    EXPECT_LE(c.deltaTime, c.maximumDeltaTime + 1e-6f);
    EXPECT_NEAR(c.time - before, c.maximumDeltaTime, 1e-6);
    EXPECT_LE(c.fixedTime, c.time + 1e-6);
    // Fixed steps run until less than one of them is left over, so the fixed clock trails game
    // time by less than fixedDeltaTime and does not pass it.
    EXPECT_GT(c.fixedTime, c.time - c.fixedDeltaTime);
    EXPECT_FLOAT_EQ(c.unscaledDeltaTime, 5.0f) << "real time is not capped";
  }
}

TEST(SchedulerEdges, ATimeScaleThatIsNotANumberPausesInsteadOfPoisoningTheClock) {
  test::TestGame game;
  // One NaN added to the clock would stay there for good, so the scale is read back as 0, which is
  // a pause.
  Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  game.Frames(2);
  EXPECT_TRUE(std::isfinite(Time::clock().time));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Time::SetTimeScale(std::numeric_limits<float>::infinity());
  game.Frames(1);
  EXPECT_TRUE(std::isfinite(Time::clock().time));

  Worker* w = game.world().Create("Item")->AddComponent<Worker>();
  w->StartCoroutine(w->WaitNoNumber());
  // A comparison with NaN is false, so a test such as "now >= due" would never pass; the wait has
  // to end within one frame instead.
  game.Frames(1);
  EXPECT_EQ(w->after, 1) << "a wait of no number does not hang its sequence";
}

}  // namespace
}  // namespace cacao
