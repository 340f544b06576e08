#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Screen.h"
#include "sdl/SdlApp.h"
#include "support/RunGame.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

// SDL's dummy video driver has no OpenGL: the window cannot be made, and the game says
// so in one line and returns 3 instead of running blind.
TEST(RunWindowed, NoWindowMeansExitCodeThreeWithOneClearLine) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  test::TestGame game;
  ::testing::internal::CaptureStderr();
  const int code = RunWindowed(game.engine(), WindowOptions{});
  const std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(code, 3);
  EXPECT_NE(said.find("cannot open the game window"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// With no display at all SDL would fall back to a driver that draws nowhere and the game would
// play unseen forever: the window mode names the problem and exits 3 instead.
TEST(RunWindowed, NoUsableDisplayExitsThreeInsteadOfPlayingUnseen) {
  test::TempFolder data;
  std::string out;
  const int status = test::RunGame("--skip-launch --skip-tutorial --data-dir " + data.path().string(), out,
                                   "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20");
  EXPECT_EQ(status, 3) << out;
  EXPECT_NE(out.find("no usable display"), std::string::npos) << out;
}

}  // namespace
}  // namespace cacao
