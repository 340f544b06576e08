/*
 * Labels are added to a render frame, WorldLabelLayout turns them into quads, and the tests judge
 * the result by the bounds of those quads. Solid quads are the boards and glyph quads the figures,
 * so the helpers sort them by texture and, for several plates, by drawing order. The fixture keeps
 * one frame and one quad list for all layouts of a test, so the frame is cleared before new labels
 * go in and each build replaces the quads of the one before. Single plates are checked in the
 * middle, at the edges and out of view, then crowds of them around each other and the controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabelLayout.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

constexpr float kWidth = 540.0f, kHeight = 960.0f;
constexpr float kEm = 26.0f;
// Taken from the layout itself, so the edge checks follow when the margin changes.
constexpr float kMargin = WorldLabelLayout::kScreenMargin;
const glm::vec4 kBoard{0.16f, 0.09f, 0.05f, 0.88f};

// Starts inside out, so the first corner sets both ends. lowest() is needed for max because the
// float min() is a tiny positive number, which would be wrong for corners below zero. While quads
// is 0, size() and centre() mean nothing.
struct Bounds {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};
  int quads = 0;
  glm::vec2 size() const { return max - min; }
  glm::vec2 centre() const { return (min + max) * 0.5f; }
};

Bounds Of(const UIDrawList& list, UITexture kind) {
  Bounds b;
  for (const UIQuad& q : list.quads) {
    if (q.texture != kind) continue;
    ++b.quads;
    for (const glm::vec2& c : q.corners) {
      b.min = glm::min(b.min, c);
      b.max = glm::max(b.max, c);
    }
  }
  return b;
}

// A camera looking down -z whose world x and y are the screen's pixels from its lower-left
// corner, so a label's point is the pixel it belongs at.
class WorldLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FontLibrary::Current().Load()) << FontLibrary::Current().failure();
    frame.camera.viewport = {0, 0, static_cast<int>(kWidth), static_cast<int>(kHeight)};
    // The extent equals the viewport, which makes one world unit one pixel. The depth range takes
    // in the z values 0 to 3 used here.
    frame.camera.projection = glm::ortho(0.0f, kWidth, 0.0f, kHeight, -10.0f, 10.0f);
  }
  // The scale is static, so it would carry over into later tests; resetting it here also covers a
  // test that fails halfway.
  void TearDown() override { Text::SetSizeScale(1.0f); }

  // Returns the fixture's own list, which the next call overwrites, so take what you need from one
  // layout before asking for another. Without a plate the label has neither a board nor the order
  // to stay on screen.
  const UIDrawList& Lay(glm::vec2 at, bool plate = true) {
    frame.Clear();
    WorldText& label = frame.AddWorldText("0/60", {at, 0.0f}, kEm, {1, 1, 1, 1});
    if (plate) {
      label.backing = kBoard;
      label.keepOnScreen = true;
    }
    layout.Build(frame, quads);
    return quads;
  }

  TestGame game;  // the game's assets, fonts among them
  RenderFrame frame;
  WorldLabelLayout layout;
  UIDrawList quads;
};

TEST_F(WorldLabels, APlateInViewStandsCentredOnItsPointWithItsFiguresOnTheBoard) {
  const UIDrawList& out = Lay({270, 480});
  const Bounds board = Of(out, UITexture::Solid), text = Of(out, UITexture::Glyphs);
  ASSERT_EQ(board.quads, 1);
  EXPECT_EQ(text.quads, 4) << "one quad per figure and the slash";
  EXPECT_NEAR(board.centre().x, 270, 1.0f);
  EXPECT_NEAR(board.centre().y, 480, 1.5f);
  EXPECT_TRUE(glm::all(glm::greaterThan(text.min, board.min)) && glm::all(glm::lessThan(text.max, board.max)));
  // For an em of 26 this asks for at least 18.2 pixels.
  EXPECT_GE(text.size().y, 0.7f * kEm) << "figures of the interface's font are about three quarters of the em";
  EXPECT_EQ(out.quads.front().color, kBoard) << "the board is drawn first, under the figures";
}

struct EdgeCase {
  const char* where;
  glm::vec2 at;
};

// WorldLabels is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PlateAtTheEdge : public WorldLabels, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PlateAtTheEdge, MovesWholeInsideTheScreen) {
  // Measured in mid-screen, where nothing pushes the plate, and kept by value because the next Lay
  // reuses the list.
  const glm::vec2 size = Of(Lay({270, 480}), UITexture::Solid).size();
  const Bounds board = Of(Lay(GetParam().at), UITexture::Solid);
  ASSERT_EQ(board.quads, 1);
  // Half a pixel of slack here and below allows for rounding to whole pixels.
  EXPECT_GE(board.min.x, kMargin - 0.5f);
  EXPECT_GE(board.min.y, kMargin - 0.5f);
  EXPECT_LE(board.max.x, kWidth - kMargin + 0.5f);
  EXPECT_LE(board.max.y, kHeight - kMargin + 0.5f);
  EXPECT_NEAR(board.size().x, size.x, 1.0f) << "moved, not squeezed";
  EXPECT_NEAR(board.size().y, size.y, 1.0f);
}

// The left and corner points lie up to 20 pixels off the screen and their plates must still be
// drawn, unlike those 200 and 300 pixels off in the next test.
INSTANTIATE_TEST_SUITE_P(Edges, PlateAtTheEdge,
                         ::testing::Values(EdgeCase{"right", {538, 480}}, EdgeCase{"left", {-20, 300}},
                                           EdgeCase{"top", {270, 959}}, EdgeCase{"bottom", {100, 2}},
                                           EdgeCase{"corner", {545, -10}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.where); });

TEST_F(WorldLabels, APlateWhoseHeapIsWhollyOutOfViewIsNotPulledIn) {
  EXPECT_TRUE(Lay({kWidth + 300, 480}).quads.empty());
  EXPECT_TRUE(Lay({270, -200}).quads.empty());
}

TEST_F(WorldLabels, ACoinTextHasNoBoardAndStaysOnItsPointAtTheEdge) {
  const UIDrawList& out = Lay({535, 480}, false);
  EXPECT_EQ(Of(out, UITexture::Solid).quads, 0);
  // Centred on 535, the text runs past the screen's edge at 540 and is left there.
  EXPECT_NEAR(Of(out, UITexture::Glyphs).centre().x, 535, 2.0f);
}

// The boards of what was laid out, in the frame's order, each with the glyphs drawn on it.
struct Board {
  Bounds box;
  Bounds glyphs;
};

// Relies on each board being drawn just before its own figures: a solid quad opens a new entry,
// and the glyph quads after it belong to that entry until the next solid one. Two plates of "0/60"
// give two entries with four glyph quads each.
std::vector<Board> BoardsOf(const UIDrawList& list) {
  std::vector<Board> boards;
  for (const UIQuad& q : list.quads) {
    if (q.texture == UITexture::Solid) boards.emplace_back();
    // Glyphs that come before the first board belong to no plate and are left out.
    if (boards.empty()) continue;
    Bounds& b = q.texture == UITexture::Solid ? boards.back().box : boards.back().glyphs;
    ++b.quads;
    for (const glm::vec2& c : q.corners) {
      b.min = glm::min(b.min, c);
      b.max = glm::max(b.max, c);
    }
  }
  return boards;
}

// The comparisons are strict, so rectangles that only share an edge do not meet.
bool Meet(const Bounds& a, glm::vec2 bMin, glm::vec2 bMax) {
  return a.min.x < bMax.x && bMin.x < a.max.x && a.min.y < bMax.y && bMin.y < a.max.y;
}

// Plates at one spot, at depths given by z (nearer the camera with a larger z), around
// the controls given.
struct Crowd {
  const char* what;
  std::vector<glm::vec3> plates;
  // Each is a lower-left corner and a size: {450, 300}, {80, 400} covers x 450 to 530 and y 300 to
  // 700.
  std::vector<Rect> controls;
  int drawn;  // how many plates find room
};

class CrowdedPlates : public WorldLabels, public ::testing::WithParamInterface<Crowd> {};

TEST_P(CrowdedPlates, KeepClearOfEachOtherAndOfTheControlsAndTheOneInFrontKeepsItsPlace) {
  const Crowd& crowd = GetParam();
  frame.Clear();
  for (const glm::vec3& at : crowd.plates) {
    WorldText& label = frame.AddWorldText("0/60", at, kEm, {1, 1, 1, 1});
    label.backing = kBoard;
    label.keepOnScreen = true;
  }
  layout.Build(frame, crowd.controls, quads);
  const std::vector<Board> boards = BoardsOf(quads);
  // Stops the test on a wrong count, since the nearest plate is looked up by index further down.
  ASSERT_EQ(static_cast<int>(boards.size()), crowd.drawn);
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const Bounds& a = boards[i].box;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(boards[i].glyphs.min, a.min)) &&
                glm::all(glm::lessThanEqual(boards[i].glyphs.max, a.max)))
        << "the figures move with their board";
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(a.min, glm::vec2(kMargin - 0.5f))) &&
                glm::all(glm::lessThanEqual(a.max, glm::vec2(kWidth, kHeight) - kMargin + 0.5f)))
        << "still whole on screen";
    // Starting at i + 1 compares each pair once and no plate with itself.
    for (std::size_t j = i + 1; j < boards.size(); ++j) {
      EXPECT_FALSE(Meet(a, boards[j].box.min, boards[j].box.max)) << "plates " << i << " and " << j;
    }
    for (const Rect& control : crowd.controls) EXPECT_FALSE(Meet(a, control.min, control.max())) << "plate " << i;
  }
  // The nearest plate, when no control is in its way, stays on its point.
  const auto nearest =
      std::max_element(crowd.plates.begin(), crowd.plates.end(), [](glm::vec3 a, glm::vec3 b) { return a.z < b.z; });
  if (crowd.controls.empty()) {
    // A plate's index is also its board's: boards come in the frame's order, and in both crowds
    // without controls every plate is drawn.
    const auto index = static_cast<std::size_t>(nearest - crowd.plates.begin());
    EXPECT_NEAR(boards[index].box.centre().x, nearest->x, 1.0f);
    EXPECT_NEAR(boards[index].box.centre().y, nearest->y, 1.5f);
  }
}

// The first two crowds test plates against each other, the rest against controls. Under the
// column, only 10 pixels are left between x 530 and the screen's edge, so that plate has to go
// elsewhere. The last control fills the whole width from y 300 to 660, leaving the plate at 480 no
// free place nearer than 180 pixels, so it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdedPlates,
    ::testing::Values(Crowd{"three_heaps_seen_from_afar", {{270, 480, 1}, {272, 484, 3}, {268, 476, 2}}, {}, 3},
                      Crowd{"two_side_by_side_a_little_apart", {{250, 480, 1}, {290, 482, 2}}, {}, 2},
                      Crowd{"under_the_boost_column", {{500, 480, 1}}, {{{450, 300}, {80, 400}}}, 1},
                      Crowd{"on_a_badge_beside_a_button", {{420, 500, 2}, {430, 520, 1}}, {{{360, 480}, {170, 60}}}, 2},
                      Crowd{"walled_in_by_controls", {{270, 480, 1}}, {{{0, 300}, {540, 360}}}, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(WorldLabels, ASaleAndItsMultiplierShareOneLineOnOneBoard) {
  frame.Clear();
  WorldText& label = frame.AddWorldText("160 <size=30>x2</size>", {270, 480, 0}, kEm, {1, 1, 1, 1});
  label.backing = kBoard;
  label.richText = true;
  // 26 / 40 is 0.65, which turns the tag's 30 into 19.5 pixels beside the amount's 26.
  label.tagScale = kEm / 40.0f;  // a text of size 40, its multiplier at 30
  layout.Build(frame, {}, quads);
  const std::vector<Board> boards = BoardsOf(quads);
  ASSERT_EQ(boards.size(), 1u);
  // The space between the amount and the multiplier makes no quad.
  ASSERT_EQ(boards[0].glyphs.quads, 5) << "1, 6, 0, x and 2; no tag drawn";
  // The glyphs in their order: each starts where the one before ended, the multiplier's
  // figure smaller than the amount's.
  std::vector<Bounds> glyphs;
  for (const UIQuad& q : quads.quads) {
    if (q.texture != UITexture::Glyphs) continue;
    Bounds& g = glyphs.emplace_back();
    for (const glm::vec2& c : q.corners) {
      g.min = glm::min(g.min, c);
      g.max = glm::max(g.max, c);
    }
  }
  for (std::size_t i = 1; i < glyphs.size(); ++i) EXPECT_GE(glyphs[i].min.x, glyphs[i - 1].max.x - 0.5f) << i;
  // 30 / 40 makes the multiplier 0.75 of the amount's height; 0.85 leaves room for rounding. Both
  // glyphs are digits, so their heights compare fairly.
  EXPECT_LT(glyphs[4].size().y, 0.85f * glyphs[1].size().y) << "the 2 of x2 against the 6 of 160";
  EXPECT_TRUE(glm::all(glm::greaterThan(boards[0].glyphs.min, boards[0].box.min)) &&
              glm::all(glm::lessThan(boards[0].glyphs.max, boards[0].box.max)));
}

TEST_F(WorldLabels, GrowWithThePlayersTextSize) {
  // Kept as a number before the scale changes, because the second layout writes over the same
  // quads.
  const float normal = Of(Lay({270, 480}), UITexture::Glyphs).size().y;
  Text::SetSizeScale(1.5f);
  // The label keeps its em of 26, so the growth comes from the scale alone; a pixel and a half
  // allows for rounding of the glyphs.
  EXPECT_NEAR(Of(Lay({270, 480}), UITexture::Glyphs).size().y, 1.5f * normal, 1.5f);
}

}  // namespace
}  // namespace cacao::test
