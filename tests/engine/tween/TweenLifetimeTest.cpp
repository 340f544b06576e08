/*
 * Checks what ends a tween and what is left behind: kills by handle or target, destruction of the
 * target, and normal completion. Each test starts tweens in a test game, ends them in one of these
 * ways, then looks at handles, callback counters and the manager's running count. Handles outlive
 * their tweens and must read as dead, even once the pooled record serves a new tween. Callbacks
 * may themselves kill or start tweens while the manager is running them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// A second kind of target beside Transform, used to check how kills on a component, its transform
// and the owning object relate.
struct Gauge : Component {
  float level = 0.0f;
};

TEST(TweenLifetime, KillByTargetStopsWhereItIsOrCompletes) {
  test::TestGame game;
  GameObject* fence = game.world().Create("Fence");
  Transform& t = fence->transform();
  auto* gauge = fence->AddComponent<Gauge>();
  int done = 0;
  Tweens::Rotate(t, {0.0f, 0.0f, 90.0f}, 0.8f).OnComplete([&] { ++done; });
  Tweens::LocalMoveX(t, 5.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Tweens::To(
      *gauge, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1.0f)
      .OnComplete([&] { ++done; });
  Transform& other = game.world().Create("Other")->transform();
  Tween untouched = Tweens::LocalMoveX(other, 5.0f, 1.0f);
  game.Seconds(0.5f);
  // Counts the rotation and the move. The gauge tween belongs to another component of the same
  // object, so it is neither counted nor stopped and goes on to raise done to 1.
  EXPECT_EQ(Tweens::Kill(t), 2);
  const float x = t.localPosition().x;
  game.Seconds(1.0f);
  EXPECT_EQ(t.localPosition().x, x) << "a killed tween leaves the mover where it was";
  EXPECT_EQ(done, 1) << "only the value tween ran to its end";
  EXPECT_FALSE(untouched) << "finished on its own";

  Tweens::LocalMoveX(t, -3.0f, 5.0f).OnComplete([&] { ++done; });
  Tweens::To(
      *gauge, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 7.0f, 5.0f);
  game.Frames(2);
  // With true, a kill jumps to the end values and runs the completion callbacks. Of the two tweens
  // only the move has one, so done goes from 1 to 2.
  EXPECT_EQ(Tweens::Kill(*fence, true), 2) << "a scene object's kill covers its transform";
  EXPECT_EQ(t.localPosition().x, -3.0f);
  EXPECT_EQ(gauge->level, 7.0f);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Tweens::RunningOn(&t), 0);
}

// A handle must stay tied to the tween it was made for. If it followed the reused record,
// first.Kill(true) would snap the second tween to scale 5 and SetTimeScale would speed it up.
TEST(TweenLifetime, HandlesReadDeadAfterTheEndAndNeverReachARecycledTween) {
  test::TestGame game;
  Transform& t = game.world().Create("Box")->transform();
  Tween first = Tweens::Scale(t, 2.0f, 0.1f);
  bool insideOwnCompletion = true;
  first.OnComplete([&] { insideOwnCompletion = first.IsActive(); });
  game.Seconds(0.2f);
  EXPECT_FALSE(insideOwnCompletion) << "reads as finished inside its own completion";
  EXPECT_FALSE(first);
  Tween second = Tweens::Scale(t, 5.0f, 1.0f);  // likely the same pooled record
  first.Kill(true);
  first.SetTimeScale(10.0f);
  EXPECT_TRUE(second);
  EXPECT_EQ(second.timeScale(), 1.0f);
  game.Frames(1);
  EXPECT_NE(t.localScale(), glm::vec3(5.0f)) << "the old handle did not complete the new tween";
}

TEST(TweenLifetime, ADestroyedTargetStopsItsTweensQuietly) {
  test::TestGame game;
  GameObject* truck = game.world().Create("Truck");
  auto* gauge = truck->AddComponent<Gauge>();
  int calls = 0;
  const std::vector<glm::vec3> road = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  Tween drive = Tweens::PathMove(truck->transform(), road, 3.0f, PathType::CatmullRom)
                    .SpeedBased()
                    .OnWaypoint([&](int) { ++calls; })
                    .OnComplete([&] { ++calls; });
  // The getter and setter hold a plain pointer to the gauge. Running either after the object is
  // destroyed would touch freed memory, so the tween has to stop together with its target.
  Tweens::To(
      *gauge, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 2.0f)
      .OnComplete([&] { ++calls; });
  game.Seconds(1.0f);
  // After one second the truck is about 3 units into a first leg of 10, with both completions
  // still to come. The 10 s that follow would be long enough for both tweens to finish, so an
  // unchanged count shows that they were stopped.
  const int before = calls;
  game.world().Destroy(truck);
  game.Seconds(10.0f);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(drive);
  EXPECT_EQ(TweenManager::Current().runningCount(), 0u);
}

TEST(TweenLifetime, CallbacksMayKillOrStartTweensIncludingTheirOwn) {
  test::TestGame game;
  Transform& t = game.world().Create("Forklift")->transform();
  const std::vector<glm::vec3> road = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  std::vector<int> seen;
  // Declared before the drive starts because the waypoint callback captures it by reference; by
  // the time the callback runs, it holds the started tween.
  Tween drive;
  drive = Tweens::PathMove(t, road, 1.0f)
              .SpeedBased()
              .OnWaypoint([&](int i) {
                seen.push_back(i);
                if (i == 2) drive.Kill();  // stops at once: no later waypoint, no completion
              })
              .OnComplete([&] { seen.push_back(-1); });
  game.engine().Step(0.3f);
  game.engine().Step(0.3f);
  game.Seconds(10.0f);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));

  // A chain of drives, each started by the last one's completion into the same handle,
  // and one callback that kills every tween, itself included.
  int legs = 0;
  Tween current;
  const std::vector<glm::vec3> here = {t.position(), t.position()};
  struct Chain {
    static void Next(Tween& current, Transform& t, const std::vector<glm::vec3>& path, int& legs) {
      // The callback holds references to the handle, the path and the counter, so the caller must
      // keep all of them alive until the chain ends. Next assigns the handle again from inside the
      // old tween's completion. The counter reads 1 and 2 when a further leg is started and 3 when
      // the chain stops.
      current = Tweens::PathMove(t, path, 2.0f).SpeedBased().OnComplete([&current, &t, &path, &legs] {
        if (++legs < 3) Next(current, t, path, legs);
      });
    }
  };
  Chain::Next(current, t, here, legs);
  game.Frames(1);
  EXPECT_EQ(legs, 3) << "zero-length legs started from completions finish in the same frame";
  EXPECT_FALSE(current);

  Transform& u = game.world().Create("Other")->transform();
  Tween killer = Tweens::DelayedCall(0.1f, [] { Tweens::KillAll(); });
  Tween victim = Tweens::LocalMoveX(u, 9.0f, 5.0f);
  Tween spawned;
  Tweens::LocalMoveX(u, 1.0f, 0.1f).OnUpdate([&] {
    // The first update kills both moves on u, this one included, and then starts a scale tween on
    // the same target. That one would run for 0.5 s, so a running count of 0 after 0.3 s shows
    // that KillAll, due at 0.1 s, ended it.
    Tweens::Kill(u);
    spawned = Tweens::Scale(u, 2.0f, 0.5f);
  });
  game.Seconds(0.3f);
  EXPECT_FALSE(victim);
  EXPECT_FALSE(killer);
  EXPECT_EQ(TweenManager::Current().runningCount(), 0u);
}

TEST(TweenLifetime, KillByTargetFindsEveryTweenAsThePoolGrows) {
  test::TestGame game;
  std::vector<Transform*> items;
  // 600 moves and 200 scales, since each third item gets two tweens: 800 running at once. Look-up
  // by target has to stay right while the pool makes room for them.
  for (int i = 0; i < 600; ++i) {
    Transform& t = game.world().Create("Item")->transform();
    items.push_back(&t);
    Tweens::LocalMoveX(t, 1.0f, 10.0f);
    if (i % 3 == 0) Tweens::Scale(t, 2.0f, 10.0f);
  }
  game.Frames(1);
  for (int i = 0; i < 600; ++i) {
    Transform& t = *items[static_cast<std::size_t>(i)];
    EXPECT_EQ(Tweens::RunningOn(&t), i % 3 == 0 ? 2 : 1);
    ASSERT_EQ(Tweens::Kill(t), i % 3 == 0 ? 2 : 1) << "item " << i;
    // A second kill finds nothing, so the first must have taken the tweens out of the look-up by
    // target.
    EXPECT_EQ(Tweens::Kill(t), 0);
  }
  EXPECT_EQ(TweenManager::Current().runningCount(), 0u);
}

TEST(TweenLifetime, CallbacksLetGoOfTheirCapturesWhenTheTweenEnds) {
  test::TestGame game;
  Transform& t = game.world().Create("Box")->transform();
  auto held = std::make_shared<int>(7);
  Tweens::Scale(t, 2.0f, 0.1f).OnComplete([held] { ++*held; });
  Tween killed = Tweens::LocalMoveX(t, 2.0f, 5.0f).OnUpdate([held] {});
  // The local pointer plus one copy in each of the two callbacks. Both copies have to be gone at
  // the end, or a pooled record would keep captured objects alive until its next use.
  EXPECT_EQ(held.use_count(), 3);
  game.Seconds(0.2f);
  killed.Kill();
  game.Frames(1);
  EXPECT_EQ(*held, 8);
  EXPECT_EQ(held.use_count(), 1) << "finished and killed tweens go back to the pool empty-handed";
}

TEST(TweenLifetime, DelayedCallsAndSequencesEndWithTheObjectTheyBelongTo) {
  test::TestGame game;
  GameObject* page = game.world().Create("Page");
  auto* gauge = page->AddComponent<Gauge>();
  int calls = 0;
  Tweens::DelayedCall(0.5f, [gauge, &calls] {
    gauge->level = 1.0f;
    ++calls;
  }).SetTarget(*gauge);
  Tweens::Sequence().AppendInterval(0.5f).AppendCallback([&calls] { ++calls; }).SetTarget(*page);
  Tweens::DelayedCall(0.5f, [&calls] { ++calls; }).SetTarget(*page);
  // The three are the call tied to the gauge, the sequence and the call tied to the page. A kill
  // on the object thus reaches tweens whose target is one of its components.
  EXPECT_EQ(Tweens::Kill(*page), 3) << "its own and its components' tweens";
  // Started again after the kill so that this time destroying the page has to stop it. The
  // callback writes through the gauge pointer, which is no longer valid by then.
  Tweens::DelayedCall(0.5f, [gauge, &calls] {
    gauge->level = 1.0f;
    ++calls;
  }).SetTarget(*gauge);
  game.world().Destroy(page);
  game.Seconds(1.0f);
  EXPECT_EQ(calls, 0) << "no call reaches a destroyed page";
}

TEST(TweenLifetime, StartingTweensReusesThePool) {
  test::TestGame game;
  Transform& t = game.world().Create("Box")->transform();
  // Warms the pool up. A tween of 0.05 s lasts 3 frames and each round runs 6, so the 50 tweens
  // are over before the next round starts.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 50; ++i) Tweens::LocalMoveX(t, static_cast<float>(i), 0.05f);
    game.Seconds(0.1f);
  }
  const std::size_t pool = TweenManager::Current().poolSize();
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 50; ++i) Tweens::LocalMoveX(t, static_cast<float>(i), 0.05f);
    game.Seconds(0.1f);
  }
  // The same load again must fit into the records already there; growth would mean that finished
  // tweens are not being reused.
  EXPECT_EQ(TweenManager::Current().poolSize(), pool);
}

}  // namespace
}  // namespace cacao
