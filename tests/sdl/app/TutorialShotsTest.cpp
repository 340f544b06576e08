// The developer's --tap: a screenshot's taps reach the game as a finger's, so a picture can
// show any step of the tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

namespace cacao {
namespace {

TEST(TutorialShots, TapsDuringAScreenshotPlayTheTutorialsPlantationSteps) {
  test::TempFolder data;
  const std::string folder = data.path().string();
  const std::string picture = (data.path() / "step5.png").string();
  std::string out;
  // The hole at the centre, the highlighted buy button, then the close button, in the
  // picture's pixels (540 x 960) at the moments a player taps them.
  ASSERT_EQ(
      test::RunGame("--offline --skip-launch --screenshot " + picture +
                        " --seconds 12 --tap 9.5:270,480 --tap 10.8:447,462 --tap 11.5:507,75 --data-dir " + folder,
                    out),
      0)
      << out;
  EXPECT_TRUE(std::filesystem::exists(picture));
  std::string events;
  ASSERT_EQ(test::RunGame("--events 10 --data-dir " + folder, events), 0) << events;
  EXPECT_NE(events.find("Tutorial:guide_tree_upg_complete"), std::string::npos) << events;
}

}  // namespace
}  // namespace cacao
