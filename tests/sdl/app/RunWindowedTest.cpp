#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// A windowed game told to stop (SIGTERM from a session ending, SIGINT from a terminal) ends
// like a closed window: saved, status 0. Played on a virtual display.
TEST(RunWindowed, TerminationInAWindowSavesAndExitsZero) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no virtual display here";
  for (const char* signal : {"TERM", "INT"}) {
    SCOPED_TRACE(signal);
    test::TempFolder data;
    // The display's libraries keep memory to the end, which the leak check would call a leak.
    const std::string game = "ASAN_OPTIONS=detect_leaks=0 " + std::string(CACAO_BINARY) +
                             " --offline --skip-launch --skip-tutorial --data-dir " + data.path().string();
    const std::string script =
        game + " >/dev/null 2>&1 & pid=$!; sleep 3; kill -" + signal + " $pid; wait $pid; echo status $?";
    std::string out;
    ASSERT_EQ(test::RunCommand("timeout 60 xvfb-run -a -s '-screen 0 640x1024x24' sh -c '" + script + "'", out), 0)
        << out;
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    std::ifstream log(data.path() / "cacaoworks.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("asked to stop (SIG" + std::string(signal) + "); the game is saved"), std::string::npos)
        << text;
  }
}

// A picture that cannot be written fails the run with the reason.
TEST(RunWindowed, AScreenshotThatCannotBeWrittenFailsTheRun) {
  test::TempFolder data;
  std::string out;
  EXPECT_EQ(
      test::RunGame(
          "--screenshot /dev/full --seconds 0 --skip-launch --skip-tutorial --data-dir " + data.path().string(), out),
      1)
      << out;
  EXPECT_NE(out.find("no screenshot"), std::string::npos) << out;
  EXPECT_NE(out.find("/dev/full"), std::string::npos) << out;
}

}  // namespace
}  // namespace cacao
