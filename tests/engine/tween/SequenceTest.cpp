/*
 * Builds sequences of tweens, pauses and callbacks and checks when each part runs and what ends
 * it. Steps are laid out on one timeline while the sequence is built, then the game is stepped and
 * positions or a log are compared with that timeline. The tests also cover steps that overlap, a
 * target destroyed half-way, and a sequence killed or completed from outside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// On the timeline the first move ends at 0.2 s, the second waits until 0.5 and ends at 1.0, and
// the pause ends at 1.1. The checks fall at 0.2, 0.45, 1.0 and 1.1 s.
TEST(Sequence, StepsPlayInTurnEachFromWhereTheLastLeftOff) {
  test::TestGame game;
  GameObject* coin = game.world().Create("Coin");
  Transform& t = coin->transform();
  bool done = false;
  // A coin's flight: scatter, wait, fly to the counter, a short pause; on real time.
  Tweens::Sequence()
      .Append(Tweens::Move(t, {1.0f, 1.0f, 0.0f}, 0.2f))
      .Append(Tweens::Move(t, {5.0f, 9.0f, 0.0f}, 0.5f).SetEase(Ease::InCubic).SetDelay(0.3f))
      .AppendInterval(0.1f)
      .SetRealTime()
      .OnComplete([&] { done = true; });
  Time::SetTimeScale(0.0f);  // an advertisement is showing
  game.Seconds(0.2f);
  EXPECT_EQ(t.position(), glm::vec3(1.0f, 1.0f, 0.0f));
  game.Seconds(0.25f);
  EXPECT_EQ(t.position(), glm::vec3(1.0f, 1.0f, 0.0f)) << "the second step waits out its delay";
  game.Seconds(0.55f);
  EXPECT_EQ(t.position(), glm::vec3(5.0f, 9.0f, 0.0f));
  EXPECT_FALSE(done) << "the closing pause is still running";
  game.Seconds(0.1f);
  EXPECT_TRUE(done);
}

// The first move runs from 0 to 0.5 s with b's joined to it until 0.25, the next from 0.5 to 1.0,
// and the inserted scale from 0.2 to 0.3. Events must come out by time, not in the order they were
// added: b at 0.25, its scale at 0.3, a at 0.5, the callback at 0.6, then a2 at 1.0. With 0.3 s
// steps several of these fall into one step and still have to keep that order.
TEST(Sequence, JoinsInsertsAndCallbacksKeepTheirOrderAtAnyFrameLength) {
  for (float frame : {1.0f / 60.0f, 0.3f}) {
    SCOPED_TRACE(frame);
    test::TestGame game;
    Transform& a = game.world().Create("A")->transform();
    Transform& b = game.world().Create("B")->transform();
    std::vector<std::string> log;
    Tweens::Sequence()
        .AppendCallback([&] { log.push_back("start"); })
        .Append(Tweens::LocalMoveX(a, 1.0f, 0.5f).OnComplete([&] { log.push_back("a"); }))
        .Join(Tweens::LocalMoveX(b, 1.0f, 0.25f).OnComplete([&] { log.push_back("b"); }))
        .Append(Tweens::LocalMoveY(a, 2.0f, 0.5f).OnComplete([&] { log.push_back("a2"); }))
        .InsertCallback(0.6f, [&] { log.push_back("at 0.6"); })
        .Insert(0.2f, Tweens::Scale(b, 3.0f, 0.1f).OnComplete([&] { log.push_back("b scale"); }))
        .OnComplete([&] { log.push_back("end"); });
    // The limit of 200 steps turns a sequence that never ends into a failed comparison rather than
    // a hang.
    for (int i = 0; i < 200 && (log.empty() || log.back() != "end"); ++i) game.engine().Step(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "b", "b scale", "a", "at 0.6", "a2", "end"}));
    EXPECT_EQ(a.localPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(b.localScale(), glm::vec3(3.0f));
  }
}

TEST(Sequence, ALostTargetSkipsItsStepAndTheSequenceGoesOn) {
  test::TestGame game;
  GameObject* diamond = game.world().Create("Diamond");
  Transform& keeper = game.world().Create("Keeper")->transform();
  bool done = false;
  Tweens::Sequence()
      .Append(Tweens::LocalMoveX(diamond->transform(), 1.0f, 0.3f))
      .Append(Tweens::LocalMoveX(keeper, 4.0f, 0.3f))
      .OnComplete([&] { done = true; });
  game.Seconds(0.1f);
  // Destroyed 0.1 s into its 0.3 s step. The following second is long enough for the keeper's
  // whole move, whenever the lost step is given up.
  game.world().Destroy(diamond);
  game.Seconds(1.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(keeper.localPosition().x, 4.0f);
}

TEST(Sequence, KillingASequenceEndsItsStepsAndCompletingRunsThemAll) {
  test::TestGame game;
  Transform& t = game.world().Create("Plane")->transform();
  int steps = 0;
  Tween inner;
  TweenSequence s = Tweens::Sequence();
  // The handle is kept outside so the test can see that a step dies with its sequence.
  inner = Tweens::Scale(t, 0.0f, 0.2f).OnComplete([&] { ++steps; });
  s.Append(inner).AppendCallback([&] { ++steps; });
  // Three frames are 0.05 s, well short of the 0.2 s step, so no callback is due before the kill.
  game.Frames(3);
  s.Kill();
  EXPECT_FALSE(inner);
  game.Seconds(1.0f);
  EXPECT_EQ(steps, 0);

  TweenSequence whole = Tweens::Sequence();
  whole.Append(Tweens::Scale(t, 2.0f, 5.0f).OnComplete([&] { ++steps; })).AppendCallback([&] { ++steps; });
  whole.Append(Tweens::LocalMoveX(t, 3.0f, 5.0f));
  game.Frames(2);
  // Only two frames of a 10 s sequence have run. Completing it must play the rest in one go: the
  // scale's own completion and the appended callback make two, and the move that had not begun
  // still reaches its end value.
  whole.Complete();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
  EXPECT_EQ(t.localPosition().x, 3.0f);
}

}  // namespace
}  // namespace cacao
