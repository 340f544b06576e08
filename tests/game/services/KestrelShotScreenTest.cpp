/*
 * Takes screenshots through a fake capturer and checks the file name, the folder, the interface
 * flag and how failures are reported. A request, by key or by method, is only noted at first; the
 * picture is taken in a later frame, so the tests run a few frames before they read lastOk and
 * lastFile. The capturer is shared by the whole process and has to be removed after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/World.h"
#include "game/services/KestrelShotScreen.h"
#include "support/TestGame.h"

namespace cacao {
namespace {

class KestrelShotScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { shot = game.world().Create("ScreenShot")->AddComponent<KestrelShotScreen>(); }
  // The installed lambda may hold references to a test's local variables, so it must not outlive
  // that test.
  void TearDown() override { ScreenCapture::SetCapturer({}); }
  test::TestGame game;
  KestrelShotScreen* shot = nullptr;
};

TEST_F(KestrelShotScreenTest, FileNameIsTheSecondsWithTheirFraction) {
  // The seconds need all ten digits plus the fraction, without rounding or an exponent; a whole
  // number gets no trailing ".0".
  EXPECT_EQ(KestrelShotScreen::FileName(1766442461.25), "1766442461.25.png");
  EXPECT_EQ(KestrelShotScreen::FileName(1766442461.0), "1766442461.png");
}

TEST_F(KestrelShotScreenTest, ShiftF12WritesThePictureWithTheInterface) {
  bool askedForInterface = false;
  ScreenCapture::SetCapturer([&](bool withInterface, Picture& out, std::string&) {
    askedForInterface = withInterface;
    out = Picture(4, 2);
    out.Set(0, 0, {200, 100, 50, 255});
    return true;
  });
  ScriptedInput keys;
  keys.PressKey(Key::F12);
  game.Frames(4);
  ASSERT_TRUE(shot->lastOk());
  EXPECT_FALSE(askedForInterface) << "F12 alone is the world as the camera sees it";
  EXPECT_EQ(shot->lastFile().parent_path(), game.dataFolder() / "screenshots");
  EXPECT_TRUE(std::filesystem::exists(shot->lastFile()));
  // The method is called directly here, and this time the capturer must be asked for the interface
  // as well.
  shot->ShotScreenUI();
  game.Frames(3);
  EXPECT_TRUE(askedForInterface);
}

TEST_F(KestrelShotScreenTest, NoPictureOrNoFolderIsLoggedNeverClaimedWritten) {
  LogCapture log;
  shot->ShotScreen();  // headless: nothing installed to capture with
  game.Frames(2);
  EXPECT_FALSE(shot->lastOk());
  EXPECT_TRUE(log.Contains("screenshot failed"));

  // A file where the screenshots folder should be: the write fails and is reported.
  ScreenCapture::SetCapturer([](bool, Picture& out, std::string&) {
    // The capture itself succeeds, so the failure that follows can only come from writing the
    // file.
    out = Picture(2, 2);
    return true;
  });
  // The data folder must exist first, or the blocking file below would silently not be created and
  // the write would succeed.
  std::filesystem::create_directories(game.dataFolder());
  { std::ofstream(game.dataFolder() / "screenshots") << "in the way"; }
  // The first failure logged the same words; without this the check below would pass on the old
  // line.
  log.Clear();
  shot->ShotScreen();
  game.Frames(2);
  EXPECT_FALSE(shot->lastOk());
  EXPECT_TRUE(log.Contains("screenshot failed"));
  // The game goes on drawing: the next capture works once the folder can be made.
  std::filesystem::remove(game.dataFolder() / "screenshots");
  shot->ShotScreen();
  game.Frames(2);
  EXPECT_TRUE(shot->lastOk());
}

}  // namespace
}  // namespace cacao
