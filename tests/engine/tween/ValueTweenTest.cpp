/*
 * Checks tweens that move one value from start to end: positions, scales, rotations, rect and
 * colour values, and plain numbers through a getter and setter. The tests start tweens through
 * Tweens, chain options such as delay, loops or speed onto the handle, then step the test game and
 * compare. End values are mostly compared exactly, values on the way with a tolerance. Delayed
 * calls, shakes and punches are covered too, as are targets that are refused. Several tests change
 * the global Time scale to tell game time from real time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

Transform& Mover(test::TestGame& game, const char* name = "Mover") { return game.world().Create(name)->transform(); }

// A scene object with a colour, the way interface images expose theirs.
struct Tint : Component {
  // Red, green and blue differ from each other and from 0, so a fade that touched them would show.
  glm::vec4 color{1.0f, 0.5f, 0.25f, 1.0f};
  float size = 20.0f;
};

TEST(ValueTween, MovesScalesAndTurnsLandExactlyOnTheirEndValues) {
  test::TestGame game;
  Transform& a = Mover(game);
  Transform& b = Mover(game);
  Transform& c = Mover(game);
  a.SetPosition({0.1f, 0.2f, 0.3f});
  Tweens::Move(a, {3.3f, -1.7f, 0.7f}, 0.5f).SetEase(Ease::OutBack);
  Tweens::Scale(b, 0.045f, 0.4f).SetEase(Ease::OutSine);
  Tweens::Rotate(c, {0.0f, 0.0f, 90.0f}, 0.8f);
  // The frame counts add up to the durations at 60 frames per second: 23 + 1 = 24 for 0.4 s, 6
  // more make 30 for 0.5 s, and 20 more make 50, past the 48 of 0.8 s.
  game.Frames(23);
  EXPECT_NE(b.localScale(), glm::vec3(0.045f)) << "not there before its time";
  game.Frames(1);
  EXPECT_EQ(b.localScale(), glm::vec3(0.045f)) << "0.4 s is 24 frames";
  game.Frames(6);
  EXPECT_EQ(a.position(), glm::vec3(3.3f, -1.7f, 0.7f));
  game.Frames(20);
  EXPECT_EQ(c.rotation(), Transform::QuatFromEuler({0.0f, 0.0f, 90.0f}));
}

// From 350 to 10 degrees the short way is 20 degrees forward through 0. Blending the plain numbers
// would pass through 180 instead.
TEST(ValueTween, RotationTakesTheShortestWayRound) {
  test::TestGame game;
  Transform& t = Mover(game);
  t.SetEulerAngles({0.0f, 350.0f, 0.0f});
  Tweens::Rotate(t, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  game.Frames(30);
  const float y = t.eulerAngles().y;
  // Half-way may read as just under 360 or just over 0, so both sides of the wrap are accepted.
  EXPECT_TRUE(y > 355.0f || y < 5.0f) << "half-way is near 0 degrees, not 180: " << y;
  game.Frames(30);
  EXPECT_NEAR(t.eulerAngles().y, 10.0f, 1e-3f);
}

TEST(ValueTween, StartValuesAreReadAfterTheDelay) {
  test::TestGame game;
  Transform& t = Mover(game);
  Tweens::Move(t, {10.0f, 0.0f, 0.0f}, 1.0f).SetDelay(2.0f).SetEase(Ease::Linear);
  game.Seconds(1.0f);
  t.SetPosition({5.0f, 0.0f, 0.0f});  // moved by something else while the tween waits
  game.Seconds(1.0f);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-4f) << "the delay holds the mover still";
  game.Seconds(0.5f);
  // Half-way from 5 to 10 is 7.5. Had the start been read when the tween was created, it would be
  // 0 and half-way would be 5. The tolerance of 0.1 allows for about one frame, 5 / 60 = 0.083.
  EXPECT_NEAR(t.position().x, 7.5f, 0.1f) << "starts from where it stood when the delay ended";
  game.Seconds(0.5f);
  EXPECT_EQ(t.position().x, 10.0f);
}

TEST(ValueTween, RelativeAndAxisMovesKeepTheOtherAxes) {
  test::TestGame game;
  Transform& t = Mover(game);
  t.SetPosition({1.0f, 7.0f, 2.0f});
  // Both tweens run on the same transform at once, so each must write its own axis and leave the
  // others alone. The relative move adds to the start, 7 + 5 = 12, while the other goes to 60
  // itself.
  Tweens::MoveY(t, 5.0f, 2.0f).SetRelative();
  Tweens::LocalMoveX(t, 60.0f, 0.2f).SetEase(Ease::OutCubic);
  game.Seconds(2.0f);
  EXPECT_EQ(t.position(), glm::vec3(60.0f, 12.0f, 2.0f));
  auto* rect = game.world().Create("Tip", nullptr, true)->rectTransform<RectTransform>();
  // Uses ASSERT because the next lines go through the pointer; EXPECT would carry on with a null
  // one.
  ASSERT_NE(rect, nullptr);
  rect->anchoredPosition = {10.0f, 20.0f};
  Tweens::AnchoredMove(*rect, {0.0f, 200.0f}, 1.5f).SetRelative().SetEase(Ease::OutQuart);
  Tweens::SizeDelta(*rect, {300.0f, 50.0f}, 0.5f);
  game.Seconds(1.5f);
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(10.0f, 220.0f));
  EXPECT_EQ(rect->sizeDelta, glm::vec2(300.0f, 50.0f));
}

TEST(ValueTween, ValueTweensThroughGetterAndSetterAndFadesTouchOnlyOpacity) {
  test::TestGame game;
  auto* tint = game.world().Create("Image")->AddComponent<Tint>();
  // Getter and setter pass the whole colour, so the fade itself has to hand back red, green and
  // blue unchanged.
  Tweens::Fade(
      *tint, [tint] { return tint->color; }, [tint](glm::vec4 c) { tint->color = c; }, 0.0f, 0.34f);
  Tweens::To(
      *tint, [tint] { return tint->size; }, [tint](float s) { tint->size = s; }, 25.0f, 0.3f)
      .SetEase(Ease::OutCubic);
  game.Frames(10);
  EXPECT_GT(tint->color.a, 0.0f);
  EXPECT_LT(tint->color.a, 1.0f);
  EXPECT_EQ(glm::vec3(tint->color), glm::vec3(1.0f, 0.5f, 0.25f));
  game.Seconds(0.5f);
  EXPECT_EQ(tint->color, glm::vec4(1.0f, 0.5f, 0.25f, 0.0f));
  EXPECT_EQ(tint->size, 25.0f);
}

TEST(ValueTween, LoopsRestartOrYoyoAndEndOnTheRightSide) {
  test::TestGame game;
  Transform& restart = Mover(game);
  Transform& yoyo = Mover(game);
  Transform& yoyoOdd = Mover(game);
  int restartDone = 0;
  // Three loops of 0.5 s make 1.5 s in all. The completion runs once after the last loop, not
  // after each one.
  Tweens::LocalMoveX(restart, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++restartDone; });
  Tweens::LocalMoveX(yoyo, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Tweens::LocalMoveX(yoyoOdd, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
  // 0.75 s is one and a half loops: the restarting mover is half-way out again, the yoyo one
  // half-way back.
  game.Seconds(0.75f);
  EXPECT_NEAR(restart.localPosition().x, 0.5f, 0.02f) << "second loop starts again from 0";
  EXPECT_NEAR(yoyo.localPosition().x, 0.5f, 0.02f) << "second loop comes back";
  game.Seconds(0.75f);
  EXPECT_EQ(restart.localPosition().x, 1.0f);
  EXPECT_EQ(restartDone, 1);
  EXPECT_EQ(yoyo.localPosition().x, 0.0f) << "an even number of yoyo loops ends at the start";
  EXPECT_EQ(yoyoOdd.localPosition().x, 1.0f);
}

TEST(ValueTween, ZeroAndNegativeDurationsFinishInTheSameFrame) {
  test::TestGame game;
  Transform& t = Mover(game);
  int done = 0;
  Tweens::Move(t, {1.0f, 2.0f, 3.0f}, 0.0f).OnComplete([&] { ++done; });
  Tweens::Scale(t, 3.0f, -1.0f).OnComplete([&] { ++done; });
  game.Frames(1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(t.position(), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(t.localScale(), glm::vec3(3.0f));
}

TEST(ValueTween, TargetsThatAreNotNumbersAreRefusedAndLogged) {
  test::TestGame game;
  Transform& t = Mover(game);
  // Created before the refused calls, because it has to be there to count their messages.
  LogCapture log;
  const float nan = std::nanf("");
  EXPECT_FALSE(Tweens::Move(t, {nan, 0.0f, 0.0f}, 1.0f));
  EXPECT_FALSE(Tweens::Scale(t, 1.0f, nan));
  EXPECT_FALSE(Tweens::Rotate(t, {0.0f, nan, 0.0f}, 1.0f));
  // One bad coordinate in any point is enough to refuse the whole path, so the mover is not sent
  // along its good part first.
  const glm::vec3 path[] = {{0, 0, 0}, {nan, 1, 1}};
  EXPECT_FALSE(Tweens::PathMove(t, path, 3.0f));
  EXPECT_EQ(log.Count("tween refused"), 4);
  Tween bad;
  bad.SetEase(Ease::Linear).SetDelay(1.0f).OnComplete([] {}).Kill();  // a dead handle ignores everything
  game.Frames(2);
  EXPECT_EQ(t.position(), glm::vec3(0.0f));
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
}

TEST(ValueTween, RealTimeTweensRunWhileTheGameIsPausedAndGameTimeOnesWait) {
  test::TestGame game;
  Transform& real = Mover(game);
  Transform& scaled = Mover(game);
  Tweens::LocalMoveX(real, 1.0f, 1.0f).SetRealTime();
  Tweens::LocalMoveX(scaled, 1.0f, 1.0f);
  // With the scale at 0 game time stands still, yet the game goes on stepping frames, which is
  // what moves the real-time tween.
  Time::SetTimeScale(0.0f);
  game.Seconds(1.0f);
  EXPECT_EQ(real.localPosition().x, 1.0f);
  EXPECT_EQ(scaled.localPosition().x, 0.0f);
  Time::SetTimeScale(2.0f);
  // Half a second at scale 2 is one second of game time, exactly the tween's duration.
  game.Seconds(0.5f);
  EXPECT_EQ(scaled.localPosition().x, 1.0f) << "game time at scale 2";
}

TEST(ValueTween, OwnTimeScaleChangesWhileRunning) {
  test::TestGame game;
  Transform& t = Mover(game);
  // Linear at 1 unit per second, so the position shows the tween's own elapsed time. The four
  // seconds add 1, 2, 0 and 1 units and end at 4. Scale 0 holds the tween without ending it.
  Tween move = Tweens::LocalMoveX(t, 4.0f, 4.0f).SetEase(Ease::Linear);
  game.Seconds(1.0f);
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-3f);
  move.SetTimeScale(2.0f);
  EXPECT_EQ(move.timeScale(), 2.0f);
  game.Seconds(1.0f);
  EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-3f);
  move.SetTimeScale(0.0f);
  game.Seconds(1.0f);
  EXPECT_NEAR(t.localPosition().x, 3.0f, 1e-3f);
  move.SetTimeScale(1.0f);
  game.Seconds(1.0f);
  EXPECT_EQ(t.localPosition().x, 4.0f);
  EXPECT_FALSE(move.IsActive());
}

TEST(ValueTween, SpeedBasedMovesTakeTheirTimeFromTheDistance) {
  test::TestGame game;
  Transform& t = Mover(game);
  Transform& spin = Mover(game);
  // With SpeedBased the last argument is a speed, and the duration comes from the distance: 12 / 4
  // = 3 s for the move and 90 / 45 = 2 s for the turn. duration() then gives the derived time, not
  // the 4 that was passed in.
  Tween move = Tweens::Move(t, {0.0f, 0.0f, 12.0f}, 4.0f).SpeedBased().SetEase(Ease::Linear);
  Tweens::Rotate(spin, {0.0f, 90.0f, 0.0f}, 45.0f).SpeedBased().SetEase(Ease::Linear);
  game.Seconds(1.0f);
  EXPECT_NEAR(t.position().z, 4.0f, 1e-3f);
  EXPECT_EQ(move.duration(), 3.0f);
  EXPECT_NEAR(spin.eulerAngles().y, 45.0f, 0.01f) << "degrees per second";
  game.Seconds(2.0f);
  EXPECT_EQ(t.position().z, 12.0f);
  EXPECT_FALSE(move);
}

TEST(ValueTween, DelayedCallsOnGameOrRealTime) {
  test::TestGame game;
  int game_ = 0;
  int real = 0;
  Tweens::DelayedCall(0.5f, [&] { ++game_; });
  Tweens::DelayedCall(0.5f, [&] { ++real; }).SetRealTime();
  Time::SetTimeScale(0.0f);
  // The pause must hold the game-time call back without using up its delay. It still needs its
  // full 0.5 s once the scale is back at 1.
  game.Seconds(0.6f);
  EXPECT_EQ(game_, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1.0f);
  game.Seconds(0.5f);
  EXPECT_EQ(game_, 1);
  EXPECT_EQ(real, 1);
}

TEST(ValueTween, ShakesAndPunchesStayInBoundsAndComeBackToRest) {
  test::TestGame game;
  Transform& tree = Mover(game, "Tree");
  Transform& button = Mover(game, "Button");
  // The shake is at most 2 degrees on each axis, the bound checked at the end. SetLoops(-1) makes
  // it endless, so it has to be stopped by a kill.
  Tween shake = Tweens::ShakeRotation(tree, 20.0f, glm::vec3(2.0f), 5, 10.0f, false)
                    .SetLoops(-1)
                    .SetDelay(0.75f)
                    .SetEase(Ease::InOutSine);
  Tweens::PunchScale(button, glm::vec3(0.2f), 0.5f, 10, 1.0f);
  Transform& camera = Mover(game, "Camera");
  camera.SetLocalPosition({0.0f, 5.0f, 0.0f});
  float furthest = 0.0f;
  Tweens::ShakePosition(camera, 0.5f, glm::vec3(0.3f, 0.3f, 0.0f)).OnUpdate([&] {
    furthest = std::max(furthest, glm::length(camera.localPosition() - glm::vec3(0.0f, 5.0f, 0.0f)));
  });
  float largest = 0.0f;
  bool moved = false;
  // 45 s at 60 frames per second cover the 0.75 s delay, two whole loops of 20 s and part of a
  // third. The bounds are thus checked across the seams between loops too.
  for (int i = 0; i < 60 * 45; ++i) {
    game.Frames(1);
    glm::vec3 e = tree.localEulerAngles();
    for (int c = 0; c < 3; ++c) {
      // Brings an angle from 0 to 360 into the range around 0, so that 359 counts as -1 and not as
      // a huge swing.
      const float a = e[c] > 180.0f ? e[c] - 360.0f : e[c];
      largest = std::max(largest, std::fabs(a));
      moved = moved || std::fabs(a) > 0.5f;
    }
  }
  EXPECT_TRUE(moved);
  EXPECT_GT(furthest, 0.05f);
  // A strength of 0.3 on both x and y allows at most sqrt(0.09 + 0.09) = 0.424 units along the
  // diagonal.
  EXPECT_LE(furthest, 0.43f);
  EXPECT_EQ(camera.localPosition(), glm::vec3(0.0f, 5.0f, 0.0f)) << "a shake comes back to rest";
  EXPECT_LE(largest, 2.0f + 1e-3f);
  EXPECT_TRUE(shake.IsActive()) << "loops for ever";
  EXPECT_EQ(button.localScale(), glm::vec3(1.0f)) << "a punch ends where it started";
  // Completing an endless tween has no last loop to jump to; the next check expects the tree back
  // at its rest rotation, not frozen in mid-shake.
  EXPECT_EQ(Tweens::Kill(tree, true), 1);
  EXPECT_EQ(tree.localRotation(), Transform::QuatFromEuler({0.0f, 0.0f, 0.0f})) << "completed at rest";
}

}  // namespace
}  // namespace cacao
