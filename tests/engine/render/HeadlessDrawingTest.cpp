#include <gtest/gtest.h>

#include "engine/render/HeadlessDrawing.h"
#include "engine/render/Screen.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

TEST(HeadlessDrawing, GameSceneFramesAreBuiltAndCountedWithoutAWindow) {
  Screen::SetSize(540, 960);
  test::TestGame game;
  ASSERT_TRUE(game.LoadScene(1));
  HeadlessDrawing::Attach(game.engine());
  game.Frames(3);
  const RenderStats stats = HeadlessDrawing::stats();
  EXPECT_EQ(stats.frames, 3u);
  // The world has a dozen kinds of model and three instanced decoration groups in view.
  EXPECT_GT(stats.drawCalls, 8u);
  EXPECT_LE(stats.drawCalls, 60u);
  EXPECT_GT(stats.instances, 100u) << "the trees in view and the grass";
}

}  // namespace
}  // namespace cacao
