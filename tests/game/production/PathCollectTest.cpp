/*
 * Checks how a path's authored points become the world points that worldPath returns. Most tests
 * build a path with MakePath and read the result directly without running a frame, while one loads
 * its path from scene JSON. Smoothing lays about ten points on each span, beginning at the span's
 * first point and stopping short of its last. Because rounding can add or drop a point at the end
 * of a span, the tests check ranges of counts rather than exact numbers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "game/production/PathCollect.h"
#include "game/production/WayPointKey.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// The game's world owns the returned component, so the pointer is good only while that game lives.
// isLocalPosition keeps its default, and the object is not moved, so tests can compare results
// with the raw points.
PathCollect* MakePath(test::TestGame& game, std::vector<glm::vec3> points, bool smooth, bool closed = false) {
  auto* path = game.world().Create("Path")->AddComponent<PathCollect>();
  path->m_Path = std::move(points);
  path->isBesizer = smooth;
  path->isClosed = closed;
  return path;
}

TEST(PathCollect, LocalPointsComeBackInWorldSpaceThroughTheWholeTransform) {
  test::TestGame game;
  PathCollect* path = MakePath(game, {{1, 0, 0}, {0, 0, 2}}, true);
  EXPECT_TRUE(path->isLocalPosition) << "local unless the scene says otherwise";
  Transform& t = path->transform();
  t.SetPosition({10.0f, 1.0f, 0.0f});
  t.SetEulerAngles({0.0f, 90.0f, 0.0f});
  t.SetLocalScale(glm::vec3(2.0f));
  const std::vector<glm::vec3> world = path->worldPath();
  ASSERT_EQ(world.size(), 2u) << "two points are never smoothed";
  EXPECT_NEAR(glm::length(world[0] - t.TransformPoint({1, 0, 0})), 0.0f, 1e-5f);
  // Worked by hand: (1, 0, 0) scaled by 2 is (2, 0, 0), turned 90 degrees about y it is (0, 0,
  // -2), and moved by (10, 1, 0) it is (10, 1, -2). In the same way (0, 0, 2) ends at (14, 1, 0).
  EXPECT_NEAR(glm::length(world[0] - glm::vec3(10.0f, 1.0f, -2.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(world[1] - glm::vec3(14.0f, 1.0f, 0.0f)), 0.0f, 1e-4f);

  // The transform set above stays in place, so equality with m_Path shows that it is ignored for
  // world points.
  path->isLocalPosition = false;
  EXPECT_EQ(path->worldPath(), path->m_Path) << "world points come back as authored, unsmoothed";
}

TEST(PathCollect, ThreePointsOnALineSmoothIntoTwoSpansOnTheLine) {
  test::TestGame game;
  PathCollect* path = MakePath(game, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, true);
  const std::vector<glm::vec3> smooth = path->worldPath();
  ASSERT_GE(smooth.size(), 19u);
  ASSERT_LE(smooth.size(), 22u);
  EXPECT_EQ(smooth.front(), glm::vec3(0.0f));
  // Starts below zero so that the first point, at x = 0, passes the strict comparison.
  float previous = -1.0f;
  for (const glm::vec3& p : smooth) {
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    EXPECT_GT(p.x, previous) << "in order along the line";
    previous = p.x;
  }
  EXPECT_LT(smooth.back().x, 20.0f) << "ends short of the last point";
  EXPECT_GT(smooth.back().x, 17.0f);
  // The second span starts on the middle point (the first may also end a rounding short of it).
  int onTen = 0;
  for (const glm::vec3& p : smooth) onTen += glm::length(p - glm::vec3(10, 0, 0)) < 1e-3f ? 1 : 0;
  // One hit is the start of the second span. A second is allowed for a first span that runs up to
  // the same point through rounding.
  EXPECT_GE(onTen, 1);
  EXPECT_LE(onTen, 2);
}

TEST(PathCollect, AClosedPathCoversEverySpanAndEndsShortOfItsStart) {
  test::TestGame game;
  const std::vector<glm::vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  PathCollect* path = MakePath(game, square, true, true);
  const std::vector<glm::vec3> smooth = path->worldPath();
  // Closing the path adds a span from the fourth corner back to the first, so there are four spans
  // of about ten points. Left open, the square would have three.
  EXPECT_GE(smooth.size(), 38u);
  EXPECT_LE(smooth.size(), 44u);
  for (const glm::vec3& corner : square) {
    int hits = 0;
    for (const glm::vec3& p : smooth) hits += glm::length(p - corner) < 1e-3f ? 1 : 0;
    EXPECT_GE(hits, 1) << "each of the four spans starts on its corner";
    EXPECT_LE(hits, 2);
  }
  EXPECT_GT(glm::length(smooth.back() - square[0]), 0.1f);
  // The upper bound proves that the closing span is there, as an open path would end near the
  // fourth corner, 10 units from the start. The lower bound proves that the start is not repeated.
  EXPECT_LT(glm::length(smooth.back() - square[0]), 3.0f) << "the last span heads back to the start";
}

TEST(PathCollect, RepeatedPointsAddNoSpanAndTheirNeighboursStandOnTheirFarPoint) {
  test::TestGame game;
  const glm::vec3 a(0, 0, 0), b(10, 0, 0), c(20, 0, 0), d(30, 0, 0);
  PathCollect* path = MakePath(game, {a, b, b, c, d}, true);
  const std::vector<glm::vec3> smooth = path->worldPath();
  // Spans: a-b (its p2 and p3 coincide: copies of b), b-b (nothing), b-c (its p0 and p1
  // coincide: copies of d), c-d as usual.
  std::size_t copiesOfB = 0;
  std::size_t copiesOfD = 0;
  for (const glm::vec3& p : smooth) {
    copiesOfB += p == b ? 1 : 0;
    copiesOfD += p == d ? 1 : 0;
  }
  // A span whose neighbouring points coincide still gives its usual number of points, all on one
  // spot, so about ten copies are expected.
  EXPECT_GE(copiesOfB, 9u);
  EXPECT_GE(copiesOfD, 9u);
  // The path starts on b, not on a, because the whole first span collapses onto its far point.
  EXPECT_EQ(smooth.front(), b);
  // The copies of b and d fill the front of the list, so their sum is the index of the next point.
  // This holds only because the last span stops short of d: a point equal to d there would shift
  // the index.
  EXPECT_EQ(smooth[copiesOfB + copiesOfD], c) << "then the last span from c";
  // Coinciding points have no distance between them, and a division of 0 by 0 would give NaN.
  for (const glm::vec3& p : smooth) EXPECT_FALSE(std::isnan(p.x));
  // Three of the four spans give points, about ten each. The one from b to b adds none.
  EXPECT_GE(smooth.size(), 28u);
  EXPECT_LE(smooth.size(), 33u);
}

TEST(PathCollect, ScenesAuthorThePathAndTheAnchors) {
  test::TestGame game;
  // Keys stands before the two objects it names, so its references must resolve even when their
  // targets come later in the scene.
  const auto scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Keys", "components": [{"type": "WayPointKey", "farmerPoint": "/FarmerPoint", "carPoint": "/CarPoint"}]},
    {"name": "FarmerPoint", "position": [1, 0, 2]},
    {"name": "CarPoint", "position": [3, 0, 4]},
    {"name": "Road", "position": [0, 0, 5], "components": [
      {"type": "PathCollect", "m_Path": [[0, 0, 0], [1, 0, 0], [2, 0, 1]], "isBesizer": true}]}
  ]})");
  ASSERT_TRUE(SceneBuilder::BuildScene(game.world(), scene, "Test"));
  game.Frames(1);
  ASSERT_TRUE(WayPointKey::Instance);
  ASSERT_TRUE(WayPointKey::Instance->farmerPoint);
  EXPECT_EQ(WayPointKey::Instance->farmerPoint->transform().position(), glm::vec3(1, 0, 2));
  EXPECT_EQ(WayPointKey::Instance->carPoint->transform().position(), glm::vec3(3, 0, 4));
  auto* road = game.world().Find("Road")->GetComponent<PathCollect>();
  ASSERT_NE(road, nullptr);
  const std::vector<glm::vec3> smooth = road->worldPath();
  ASSERT_GT(smooth.size(), 10u);
  // The first local point is the origin, so the path has to start at the Road object's own
  // position.
  EXPECT_NEAR(glm::length(smooth.front() - glm::vec3(0, 0, 5)), 0.0f, 1e-5f);
}

}  // namespace
// Two points a hair apart after a long leg: the knot is so large that a step along the short
// span no longer moves it, and the smoothing used to spin for ever; it ends after the span's
// points, and an ordinary path smooths as before.
TEST(PathCollect, ASpanTooShortToStepAlongEndsAfterItsPoints) {
  test::TestGame game;
  const PathCollect* hair = MakePath(game, {{0, 0, 0}, {7e7f, 0, 0}, {7e7f, 1e-5f, 0}, {7e7f, 1, 0}}, true);
  // Has the same number of points and spans as the other path but ordinary distances, so its size
  // serves as the measure. The 3 extra points allow for rounding at the ends of spans.
  const PathCollect* plain = MakePath(game, {{0, 0, 0}, {7, 0, 0}, {7, 1, 0}, {7, 2, 0}}, true);
  // If the stepping stalled, worldPath would not return, so that failure would show as a hanging
  // test rather than a failed comparison.
  EXPECT_LE(hair->worldPath().size(), plain->worldPath().size() + 3);
}

}  // namespace cacao
