/*
 * Drives transforms along waypoint paths inside a test game and checks where they are, which
 * waypoints they report and when they finish. Tests start a drive with Tweens::PathMove, advance
 * the game by frames or seconds, then compare positions and the events their callbacks recorded.
 * Two tests also build a TweenPath directly, as a measure of the true length and for its look-ups
 * by distance. Callbacks capture locals of the test by reference, so those locals have to outlive
 * the drive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// One waypoint report: the index handed to the callback and the mover's position at that moment,
// which lets a test check the timing as well as the order.
struct Passed {
  int index;
  glm::vec3 where;
};

// A yard road: straight runs joined by right-angle turns, the kind trucks drive.
const std::vector<glm::vec3> kRoad = {{0, 0, 0},  {10, 0, 0},  {20, 0, 5}, {20, 0, 15}, {10, 0, 20},
                                      {0, 0, 20}, {-5, 0, 30}, {0, 0, 40}, {10, 0, 40}, {20, 0, 35}};

Transform& Mover(test::TestGame& game) { return game.world().Create("Truck")->transform(); }

// The start lies 0.0002 from path[0], which counts as standing on it. The mover's own start
// therefore adds no extra waypoint: four points give four reports, numbered like the path. The
// path is 9 units long, so at 3 units per second it ends after 3 of the 4 seconds.
TEST(PathTween, WaypointsCountFromTheFirstPointWhenTheMoverStandsOnIt) {
  test::TestGame game;
  Transform& t = Mover(game);
  const std::vector<glm::vec3> path = {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {6, 0, 3}};
  t.SetPosition(path[0] + glm::vec3(0.0002f, 0.0f, 0.0f));  // within the tolerance
  std::vector<Passed> passed;
  Tweens::PathMove(t, path, 3.0f).SpeedBased().SetEase(Ease::Linear).OnWaypoint([&](int i) {
    passed.push_back({i, t.position()});
  });
  game.Seconds(4.0f);
  ASSERT_EQ(passed.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(passed[static_cast<std::size_t>(i)].index, i);
    // One frame at 3 units per second covers 3 / 60 = 0.05 units, the furthest a mover can be past
    // a waypoint when it is reported in the frame that reaches it.
    EXPECT_LT(glm::length(passed[static_cast<std::size_t>(i)].where - path[static_cast<std::size_t>(i)]),
              3.0f / 60.0f + 1e-3f)
        << "waypoint " << i << " is reported the frame the mover reaches it";
  }
}

// Here the start is about 0.58 units from path[0], too far to count as that point. It becomes
// waypoint 0 itself, so five path points give six reports and path[k - 1] is reported as k.
TEST(PathTween, AMoverOffThePathIsWaypointZeroAndThePointsFollowFromOne) {
  test::TestGame game;
  Transform& t = Mover(game);
  const std::vector<glm::vec3> path = {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {6, 0, 3}, {6, 0, 6}};
  t.SetPosition({-0.5f, 0.0f, 0.3f});
  std::vector<Passed> passed;
  Tweens::PathMove(t, path, 3.0f).SpeedBased().SetEase(Ease::Linear).OnWaypoint([&](int i) {
    passed.push_back({i, t.position()});
  });
  game.Seconds(6.0f);
  ASSERT_EQ(passed.size(), 6u);
  EXPECT_LT(glm::length(passed[0].where - glm::vec3(-0.5f, 0.0f, 0.3f)), 0.051f) << "its own start, one frame in";
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(passed[static_cast<std::size_t>(k)].index, k);
    EXPECT_LT(glm::length(passed[static_cast<std::size_t>(k)].where - path[static_cast<std::size_t>(k - 1)]), 0.051f)
        << "waypoint " << k << " is path point " << k - 1;
  }
}

TEST(PathTween, LongFramesReportEveryWaypointOnceInOrderBeforeCompletion) {
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    // At 40 units per second a 0.3 s frame amounts to 12 units, more than the 10 units between
    // some neighbouring points. One step can then pass several waypoints, and each must still be
    // reported.
    for (float frame : {1.0f / 60.0f, 0.3f}) {
      SCOPED_TRACE(testing::Message() << "frame " << frame << " catmull-rom " << (type == PathType::CatmullRom));
      test::TestGame game;
      Transform& t = Mover(game);
      t.SetPosition({0.0f, 0.0f, -3.0f});
      std::vector<int> events;
      Tweens::PathMove(t, kRoad, 40.0f, type)
          .SpeedBased()
          .SetEase(Ease::Linear)
          .OnWaypoint([&](int i) { events.push_back(i); })
          .OnComplete([&] { events.push_back(-1); });
      // The completion callback pushes -1, which ends the loop. The cap of 300 steps turns a drive
      // that never completes into a failed comparison instead of a hang; at 1/60 s it allows 5 s,
      // about twice what the road of roughly 99 units needs.
      for (int i = 0; i < 300 && (events.empty() || events.back() != -1); ++i) game.engine().Step(frame);
      std::vector<int> expected;
      // The upper bound is inclusive because the mover starts 3 units off the road. Its start
      // takes index 0 and the ten road points take 1 to 10, followed by the -1 of the completion.
      for (int i = 0; i <= static_cast<int>(kRoad.size()); ++i) expected.push_back(i);
      expected.push_back(-1);
      EXPECT_EQ(events, expected);
      EXPECT_EQ(t.position(), kRoad.back()) << "ends exactly on the last point";
    }
  }
}

TEST(PathTween, SpeedBasedPathsKeepTheirSpeedAlongTheCurve) {
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    SCOPED_TRACE(type == PathType::CatmullRom ? "catmull-rom" : "linear");
    test::TestGame game;
    Transform& t = Mover(game);
    t.SetPosition(kRoad[0]);
    const float speed = 6.0f;
    bool done = false;
    Tweens::PathMove(t, kRoad, speed, type).SpeedBased().SetEase(Ease::Linear).SetResolution(10).OnComplete([&] {
      done = true;
    });
    // The interior: from the second waypoint to the one before last.
    TweenPath reference;
    // The points have to be filled in before Build. Type and resolution match the drive's, so that
    // distances on this path can be compared with what the mover travels.
    reference.points() = kRoad;
    reference.Build(type, 10);
    const float enter = reference.WaypointDistance(1);
    const float leave = reference.WaypointDistance(static_cast<int>(kRoad.size()) - 2);
    float travelled = 0.0f;
    float worst = 0.0f;
    int corner = 0;  // a straight path's frame that turns a corner cuts it: not a speed
    glm::vec3 last = t.position();
    while (!done) {
      game.Frames(1);
      // This is the straight line between two frames, not the distance along the path. Where the
      // path bends within a frame it comes out shorter.
      const float step = glm::length(t.position() - last);
      last = t.position();
      travelled += step;
      // Each corner cut leaves the summed steps a little short of the real path distance. The
      // check therefore looks one more step ahead, so that a corner the mover has already turned
      // is not missed. It has to run before the loop below moves the corner index on.
      const bool turning = type == PathType::Linear && corner < static_cast<int>(kRoad.size()) &&
                           reference.WaypointDistance(corner) <= travelled + step;
      while (corner < static_cast<int>(kRoad.size()) && reference.WaypointDistance(corner) <= travelled) ++corner;
      if (!done && !turning && travelled > enter && travelled < leave) {
        // Multiplying by 60 frames per second turns a step into a speed: 0.1 units per frame is 6
        // units per second, an error of 0. The result is a fraction of the wanted speed.
        worst = std::max(worst, std::fabs(step * 60.0f - speed) / speed);
      }
    }
    EXPECT_LT(worst, 0.05f) << "within 5 % in the interior at resolution 10";
    EXPECT_NEAR(travelled, reference.length(), reference.length() * 0.01f);
  }
}

// The distance from `p` to the nearest point of the polyline through `points`.
float OffPath(const glm::vec3& p, const std::vector<glm::vec3>& points) {
  float best = glm::length(p - points.front());
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec3 d = points[i + 1] - points[i];
    // The projection onto the segment, as a fraction of its length. For p = (3, 0, 1) and a
    // segment from the origin to (6, 0, 0) it is 18 / 36 = 0.5, so the nearest point is (3, 0, 0)
    // and the distance 1. Without the clamp, points beyond an end would be measured against the
    // endless line. Neighbouring points must differ, or the division is by zero.
    const float u = std::clamp(glm::dot(p - points[i], d) / glm::dot(d, d), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (points[i] + d * u)));
  }
  return best;
}

// A belt item rides under a turned, scaled parent: it keeps to the path as laid out in the
// world at the world speed, also after the parent is moved or the item changes parent mid-ride.
TEST(PathTween, AStraightRideUnderAParentStaysOnTheWorldPath) {
  enum class Midway { Nothing, ParentMoves, NewParent };
  for (Midway midway : {Midway::Nothing, Midway::ParentMoves, Midway::NewParent}) {
    SCOPED_TRACE(static_cast<int>(midway));
    test::TestGame game;
    Transform& belt = game.world().Create("Belt")->transform();
    // Offset, turn and scale make local and world coordinates disagree. A ride that mixed up the
    // two spaces would leave the path or run at the wrong speed.
    belt.SetPosition({4, 1, -2});
    belt.SetLocalEulerAngles({0, 30, 0});
    belt.SetLocalScale(glm::vec3(2.0f));
    Transform& item = game.world().Create("Item", &belt)->transform();
    const std::vector<glm::vec3> path = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}};
    item.SetPosition(path[0]);
    const float speed = 6.0f;  // 12 units: two seconds
    int frames = 0;
    bool done = false;
    Tweens::PathMove(item, path, speed, PathType::Linear).SpeedBased().SetEase(Ease::Linear).OnComplete([&] {
      done = true;
    });
    float worst = 0.0f;
    while (!done && frames < 300) {
      // After 45 frames at 6 units per second the item is 4.5 units along the first 6-unit leg.
      // The change thus comes in mid-leg, with the corner still ahead.
      if (frames == 45 && midway == Midway::ParentMoves) belt.SetPosition({-3, 0, 7});
      if (frames == 45 && midway == Midway::NewParent) item.SetParent(nullptr);
      game.Frames(1);
      ++frames;
      worst = std::max(worst, OffPath(item.position(), path));
    }
    EXPECT_LT(worst, 1e-3f);
    // The legs of 6 and 6 units take 12 / 6 = 2 s, or 120 frames.
    EXPECT_NEAR(frames, 120, 1) << "the speed is in world units, whatever the parent's scale";
    EXPECT_LT(glm::length(item.position() - path.back()), 1e-4f);
  }
}

// Time has to be shared out by length, not by segment. The path is 1 + 9 = 10 units long, so half
// the time gives 5 units: 1 along x, then 4 along z. Equal time for each segment would put the
// mover at the corner (1, 0, 0) instead.
TEST(PathTween, TimedPathsSpreadTheirDurationEvenlyOverTheLength) {
  test::TestGame game;
  Transform& t = Mover(game);
  const std::vector<glm::vec3> path = {{0, 0, 0}, {1, 0, 0}, {1, 0, 9}};
  Tween drive = Tweens::PathMove(t, path, 2.0f).SetEase(Ease::Linear);
  game.Seconds(1.0f);
  EXPECT_NEAR(glm::length(t.position() - glm::vec3(1.0f, 0.0f, 4.0f)), 0.0f, 1e-3f) << "half the time, half the length";
  EXPECT_EQ(drive.duration(), 2.0f);
  game.Seconds(1.0f);
  EXPECT_EQ(t.position(), path.back());
  EXPECT_FALSE(drive);
}

// The path takes 10 / 2 = 5 s, so both movers are still driving when their facing is checked after
// one second. Passing true makes the mover face against its direction of travel.
TEST(PathTween, MoversFaceAlongThePathOrBackAlongIt) {
  test::TestGame game;
  Transform& ahead = Mover(game);
  Transform& backing = Mover(game);
  const std::vector<glm::vec3> path = {{0, 0, 0}, {10, 0, 0}};
  Tweens::PathMove(ahead, path, 2.0f, PathType::CatmullRom).SpeedBased().SetLookAlongPath();
  Tweens::PathMove(backing, path, 2.0f, PathType::CatmullRom).SpeedBased().SetLookAlongPath(true);
  game.Seconds(1.0f);
  EXPECT_NEAR(glm::dot(ahead.forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(backing.forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(ahead.up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f) << "stays upright";
}

// An empty path still reports waypoint 0, the mover's own place, and so does a single point the
// mover stands on. The second drive adds 10 to its index and uses -2, so the one list also shows
// that the drives finish in the order they were started, callbacks included.
TEST(PathTween, PathsWithoutTwoWaypointsFinishAtOnceWithTheirCallbacks) {
  test::TestGame game;
  Transform& t = Mover(game);
  t.SetPosition({4.0f, 0.0f, 0.0f});
  std::vector<int> events;
  Tweens::PathMove(t, std::span<const glm::vec3>(), 3.0f)
      .SpeedBased()
      .OnWaypoint([&](int i) { events.push_back(i); })
      .OnComplete([&] { events.push_back(-1); });
  const glm::vec3 here[] = {{4.0f, 0.0f, 0.0f}};
  Tweens::PathMove(t, here, 5.0f).OnWaypoint([&](int i) { events.push_back(10 + i); }).OnComplete([&] {
    events.push_back(-2);
  });
  game.Frames(1);
  EXPECT_EQ(events, (std::vector<int>{0, -1, 10, -2}));
  EXPECT_EQ(t.position(), glm::vec3(4.0f, 0.0f, 0.0f));
}

// Two cases where the time, length / speed, is no ordinary number. Speed 0 never arrives, so the
// tween stays active and still until it is killed. A length of 0 takes no time and completes on
// the next frame.
TEST(PathTween, ZeroSpeedHoldsTheMoverStillAndAZeroLengthDriveCompletes) {
  test::TestGame game;
  Transform& t = Mover(game);
  const std::vector<glm::vec3> path = {{0, 0, 0}, {5, 0, 0}};
  bool done = false;
  Tween stuck = Tweens::PathMove(t, path, 0.0f).SpeedBased().OnComplete([&] { done = true; });
  game.Seconds(3.0f);
  EXPECT_FALSE(done);
  EXPECT_TRUE(stuck);
  EXPECT_EQ(t.position(), glm::vec3(0.0f));
  stuck.Kill();
  // A forklift already on its slot drives a path of no length: it arrives at once.
  const std::vector<glm::vec3> onTheSpot = {t.position(), t.position()};
  bool arrived = false;
  Tweens::PathMove(t, onTheSpot, 4.0f, PathType::CatmullRom).SpeedBased().OnComplete([&] { arrived = true; });
  game.Frames(1);
  EXPECT_TRUE(arrived);
}

TEST(PathTween, TimeScaleSpeedsUpADriveUnderWay) {
  test::TestGame game;
  Transform& t = Mover(game);
  const std::vector<glm::vec3> path = {{0, 0, 0}, {100, 0, 0}};
  Tween drive = Tweens::PathMove(t, path, 4.0f).SpeedBased().SetEase(Ease::Linear);
  game.Seconds(1.0f);
  drive.SetTimeScale(2.0f);  // the truck boost
  game.Seconds(1.0f);
  // One second at 4 units per second, then one at double rate: 4 + 8 = 12. The new scale must not
  // change the distance already covered.
  EXPECT_NEAR(t.position().x, 12.0f, 1e-3f);
}

// Look-ups start from where the last one ended: forward, backward, far jumps, stops on the
// curve (a repeated waypoint) and distances off either end must land exactly where a path
// asked for the first time lands.
TEST(PathTween, PointsDoNotDependOnWhatWasAskedBefore) {
  const std::vector<glm::vec3> points = {{0, 0, 0}, {2, 0, 1}, {2, 0, 1}, {5, 1, 3}, {6, 0, -2}, {9, 0, 0}};
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    TweenPath walked;
    walked.points() = points;
    walked.Build(type, 10);
    const float length = walked.length();
    // The order matters, since each look-up leaves its mark on the next. 0.3 to 0.31 is a short
    // step ahead, 4.0 to 3.9 a short step back, and 0.0 to length a jump across the whole path.
    // length + 1 and -1 lie beyond the ends.
    const std::vector<float> distances = {0.0f,  0.3f,           0.31f,          1.0f,          4.0f,
                                          3.9f,  0.0f,           length,         length * 0.5f, length + 1.0f,
                                          -1.0f, length * 0.25f, length * 0.26f, length * 0.9f};
    for (float d : distances) {
      // Built anew for each distance, so it has no earlier look-up to start from. Comparing with
      // == demands the same bits of arithmetic, not just a close result.
      TweenPath fresh;
      fresh.points() = points;
      fresh.Build(type, 10);
      glm::vec3 walkedDir, freshDir;
      const glm::vec3 a = walked.PointAt(d, &walkedDir);
      const glm::vec3 b = fresh.PointAt(d, &freshDir);
      EXPECT_EQ(a, b) << d;
      EXPECT_EQ(walkedDir, freshDir) << d;
    }
  }
}

}  // namespace
}  // namespace cacao
