/*
 * Checks where labels tied to world points end up on the screen, and what is drawn for them. A
 * test lays one label through the fixture, which fills a render frame and has WorldLabelLayout
 * turn it into a list of quads. The quads are then sorted by texture into board and figures and
 * reduced to bounds that can be compared with pixels. Frame and quad list are shared between
 * calls, so a result has to be measured before the next label is laid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabelLayout.h"
#include "support/TestGame.h"

namespace cacao::test {
namespace {

constexpr float kWidth = 540.0f, kHeight = 960.0f;
constexpr float kEm = 26.0f;
// Taken from the layout itself, so the edge tests follow if the margin changes.
constexpr float kMargin = WorldLabelLayout::kScreenMargin;
const glm::vec4 kBoard{0.16f, 0.09f, 0.05f, 0.88f};

// Starts inside out, with min at the largest float and max at the lowest, so the first corner sets
// both. Size and centre mean nothing while quads is 0.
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
  // A failed font load is fatal here, so the test body is skipped instead of failing on missing
  // glyphs. The projection's depth runs from -10 to 10, which keeps labels at z = 0 in view.
  void SetUp() override {
    ASSERT_TRUE(FontLibrary::Current().Load()) << FontLibrary::Current().failure();
    frame.camera.viewport = {0, 0, static_cast<int>(kWidth), static_cast<int>(kHeight)};
    frame.camera.projection = glm::ortho(0.0f, kWidth, 0.0f, kHeight, -10.0f, 10.0f);
  }
  // The size scale is static and would carry over into later tests; resetting it here also covers
  // a test that fails halfway.
  void TearDown() override { Text::SetSizeScale(1.0f); }

  // Returns the fixture's own list, which the next call overwrites. A plate gets a board and is
  // kept on screen; without one, the label has neither.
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
  EXPECT_GE(text.size().y, 0.7f * kEm) << "figures of the interface's font are about three quarters of the em";
  EXPECT_EQ(out.quads.front().color, kBoard) << "the board is drawn first, under the figures";
}

struct EdgeCase {
  const char* where;
  glm::vec2 at;
};

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PlateAtTheEdge : public WorldLabels, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PlateAtTheEdge, MovesWholeInsideTheScreen) {
  // The size in the middle of the screen is the measure for the moved plate. It is copied out
  // before the second call reuses the list.
  const glm::vec2 size = Of(Lay({270, 480}), UITexture::Solid).size();
  const Bounds board = Of(Lay(GetParam().at), UITexture::Solid);
  ASSERT_EQ(board.quads, 1);
  EXPECT_GE(board.min.x, kMargin - 0.5f);
  EXPECT_GE(board.min.y, kMargin - 0.5f);
  EXPECT_LE(board.max.x, kWidth - kMargin + 0.5f);
  EXPECT_LE(board.max.y, kHeight - kMargin + 0.5f);
  EXPECT_NEAR(board.size().x, size.x, 1.0f) << "moved, not squeezed";
  EXPECT_NEAR(board.size().y, size.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Edges, PlateAtTheEdge,
                         ::testing::Values(EdgeCase{"right", {538, 480}}, EdgeCase{"left", {-20, 300}},
                                           EdgeCase{"top", {270, 959}}, EdgeCase{"bottom", {100, 2}},
                                           EdgeCase{"corner", {545, -10}}),
                         [](const auto& info) { return std::string(info.param.where); });

TEST_F(WorldLabels, APlateWhoseHeapIsWhollyOutOfViewIsNotPulledIn) {
  // These points lie 300 pixels past the right edge and 200 below the bottom, too far for any of
  // the plate to show. A plate that is partly visible is moved in; one that is not is left out.
  EXPECT_TRUE(Lay({kWidth + 300, 480}).quads.empty());
  EXPECT_TRUE(Lay({270, -200}).quads.empty());
}

TEST_F(WorldLabels, ACoinTextHasNoBoardAndStaysOnItsPointAtTheEdge) {
  // The point is 5 pixels from the right edge, where a plate would have been shifted inwards.
  const UIDrawList& out = Lay({535, 480}, false);
  EXPECT_EQ(Of(out, UITexture::Solid).quads, 0);
  EXPECT_NEAR(Of(out, UITexture::Glyphs).centre().x, 535, 2.0f);
}

TEST_F(WorldLabels, GrowWithThePlayersTextSize) {
  // Measured before the scale changes, so the second height can be compared with 1.5 times the
  // first.
  const float normal = Of(Lay({270, 480}), UITexture::Glyphs).size().y;
  Text::SetSizeScale(1.5f);
  EXPECT_NEAR(Of(Lay({270, 480}), UITexture::Glyphs).size().y, 1.5f * normal, 1.5f);
}

}  // namespace
}  // namespace cacao::test
