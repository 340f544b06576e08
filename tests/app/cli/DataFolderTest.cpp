#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Options.h"
#include "support/RunGame.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

using test::RunCommand;
using test::RunGame;

std::string Game() { return std::string(CACAO_BINARY) + " --offline"; }

TEST(DataFolder, AnEmptyDataFolderIsRefused) {
  const ParseResult r = ParseOptions({"--data-dir", ""});
  EXPECT_NE(r.error.find("--data-dir needs a folder"), std::string::npos) << r.error;
  std::string out;
  EXPECT_EQ(RunCommand(Game() + " --headless --seconds 1 --data-dir ''", out), 2) << out;
}

// The data folder is one player's: a second copy says who holds it and stops with 5; two
// started at the same moment, exactly one plays.
TEST(DataFolder, ASecondCopyOnTheSameFolderStopsWithFive) {
  test::TempFolder data;
  const std::filesystem::path lock = data.path() / "cacaoworks.lock";
  const int fd = open(lock.c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const std::string pid = std::to_string(getpid());
  ASSERT_EQ(write(fd, pid.data(), pid.size()), static_cast<ssize_t>(pid.size()));
  std::string out;
  EXPECT_EQ(RunGame("--headless --seconds 1 --skip-launch --data-dir " + data.path().string(), out), 5) << out;
  EXPECT_NE(out.find("already running (pid " + pid + ")"), std::string::npos) << out;
  close(fd);

  for (int trial = 0; trial < 3; ++trial) {
    test::TempFolder both;
    const std::string run = Game() + " --headless --seconds 60 --skip-launch --skip-tutorial --data-dir " +
                            both.path().string() + " >/dev/null 2>&1";
    out.clear();
    ASSERT_EQ(RunCommand("(" + run + "; echo status $?) & (" + run + "; echo status $?) & wait", out), 0);
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    EXPECT_NE(out.find("status 5"), std::string::npos) << out;
  }
}

// SIGTERM and SIGINT end a headless run with the game saved and status 0.
TEST(DataFolder, TerminationSavesAndExitsZero) {
  for (const char* signal : {"TERM", "INT"}) {
    SCOPED_TRACE(signal);
    test::TempFolder data;
    std::string out;
    const std::string command = Game() + " --headless --seconds 1000000 --skip-launch --skip-tutorial --data-dir " +
                                data.path().string() + " >/dev/null 2>&1 & pid=$!; sleep 1; kill -" + signal +
                                " $pid; wait $pid; echo status $?";
    ASSERT_EQ(RunCommand(command, out), 0);
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    std::ifstream log(data.path() / "cacaoworks.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("asked to stop (SIG" + std::string(signal) + "); the game is saved"), std::string::npos)
        << text;
  }
}

// A headless run whose saves fail says so in its summary and ends with status 4.
TEST(DataFolder, AHeadlessRunWhoseSavesFailEndsWithFour) {
  test::TempFolder folder;
  const std::filesystem::path disk = folder.path() / "disk";
  const test::SmallDisk small(disk, "256k");
  if (!small.mounted()) GTEST_SKIP() << small.reason();
  std::string out;
  ASSERT_EQ(RunGame("--headless --seconds 1 --skip-launch --skip-tutorial --data-dir " + disk.string(), out), 0) << out;
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(1024, 'x');
    for (int i = 0; i < 512 && filler; ++i)
      filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
  }
  out.clear();
  EXPECT_EQ(RunGame("--headless --seconds 60 --skip-launch --data-dir " + disk.string(), out), 4) << out;
  EXPECT_NE(out.find("saves failed"), std::string::npos) << out;
  EXPECT_NE(out.find("tip: tip_save_failed"), std::string::npos) << "the player is told once" << out;
  std::filesystem::remove(disk / "filler");
  out.clear();
  EXPECT_EQ(RunGame("--headless --seconds 20 --skip-launch --data-dir " + disk.string(), out), 0) << out;
}

// A template the game builds that is missing stops the start with its path, and
// --check-assets names it too; the shipped assets are sound. The templates are one the
// farmers' spawner builds, the upgrade page's row and the visitors' model.
TEST(DataFolder, AMissingTemplateStopsTheStartByName) {
  std::string out;
  EXPECT_EQ(RunGame("--check-assets", out), 0) << out;
  for (const std::string wanted : {"FBX/People/farmer", "UI/Item", "FBX/People/npc"}) {
    test::TempFolder assets;
    std::filesystem::copy(std::filesystem::path(CACAO_SOURCE_DIR) / "assets", assets.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets.path() / (wanted + ".json"));
    const std::string env = "CACAO_ASSETS=" + assets.path().string();
    out.clear();
    EXPECT_EQ(RunGame("--check-assets", out, env), 1) << wanted << "\n" << out;
    EXPECT_NE(out.find("template " + wanted + " (wanted by"), std::string::npos) << out;
    if (wanted != "FBX/People/farmer") continue;  // the start stops the same way for each
    test::TempFolder data;
    out.clear();
    EXPECT_EQ(RunGame("--headless --seconds 5 --skip-launch --data-dir " + data.path().string(), out, env), 1) << out;
    EXPECT_NE(out.find(wanted), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace cacao
