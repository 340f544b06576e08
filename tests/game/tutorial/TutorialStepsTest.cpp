// The tutorial's steps on their own: dialogs that wait four seconds or go on a held finger,
// the camera's flights and lock, steps that show nothing, and a tutorial left unfinished.
#include <gtest/gtest.h>

#include <vector>

#include "TutorialGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/localization/LocalizationControl.h"
#include "game/plantation/FarmerScript.h"

namespace cacao::test {
namespace {

std::string Text(const char* id) { return std::string(LocalizationControl::Instance().GetString(id)); }

TEST(TutorialSteps, AFreshSaveShowsTheFirstDialogAtOnceAndItGoesALittleAfterFourSeconds) {
  TutorialGame play;
  play.Start();
  EXPECT_TRUE(TutorialGame::DialogShown());
  EXPECT_EQ(TutorialGame::DialogText(), Text("tutorial_des_1"));
  EXPECT_FALSE(TutorialGame::PointerShown());
  EXPECT_TRUE(TutorialGame::Camera().LockMoveAndScale());
  // A dialog step swallows taps: the centre (or anywhere) reaches nothing below.
  EXPECT_FALSE(TutorialGame::Passes(TutorialGame::Centre()));

  play.game.Frames(238);  // just under four seconds
  EXPECT_EQ(TutorialGame::Step(), 0);
  play.game.Frames(6);
  EXPECT_EQ(TutorialGame::Step(), 1);
  // Step 1 flies to the plantation for a second, then waits four more on its dialog.
  EXPECT_TRUE(TutorialGame::Camera().flying());
  EXPECT_FALSE(TutorialGame::DialogShown());
  play.game.Seconds(GuideController::kFocusSeconds + 0.1f);
  EXPECT_FALSE(TutorialGame::Camera().flying());
  EXPECT_EQ(TutorialGame::DialogText(), Text("tutorial_des_2"));
  play.game.Seconds(3.8f);
  EXPECT_EQ(TutorialGame::Step(), 1);
  play.game.Seconds(0.3f);
  EXPECT_EQ(TutorialGame::Step(), 2);
  EXPECT_TRUE(TutorialGame::PointerShown());
  EXPECT_TRUE(TutorialGame::Passes(TutorialGame::Centre()));
  EXPECT_TRUE(TutorialGame::Camera().LockMoveAndScale());
}

TEST(TutorialSteps, AHeldFingerSkipsEachDialogAFrameAfterItShows) {
  TutorialGame play;
  play.Start();
  ScriptedInput hold;
  hold.Tap({100.0f, 100.0f}, 60 * 3);  // a finger held down for three seconds
  play.game.Frames(2);
  EXPECT_EQ(TutorialGame::Step(), 1);
  // The flight is no dialog: the finger waits it out, then skips the plantation's dialog.
  play.game.Seconds(GuideController::kFocusSeconds + 0.1f);
  EXPECT_EQ(TutorialGame::Step(), 2);
  EXPECT_FALSE(TutorialGame::DialogShown());
  while (!hold.finished()) play.game.Frames(1);  // the finger lifts before the next game
  play.game.Frames(1);
}

TEST(TutorialSteps, ShowGuideAtAStepThatShowsNothingChangesNothingOnScreen) {
  TutorialGame play;
  play.Start();
  play.game.Seconds(0.5f);
  GuideMask& mask = *TutorialGame::Mask();
  const glm::vec3 zone = mask.touchZone->localPosition();
  for (int step : {3, 4, 8, 9, 13, 14, 19, 40, -1, -9}) {
    GuideData::SetGuideCount(step);
    TutorialGame::Guide()->ShowGuide();
    play.game.Frames(1);
    EXPECT_TRUE(TutorialGame::DialogShown()) << step;
    EXPECT_EQ(TutorialGame::DialogText(), Text("tutorial_des_1")) << step;
    EXPECT_FALSE(TutorialGame::PointerShown()) << step;
    EXPECT_EQ(mask.touchZone->localPosition(), zone) << step;
    EXPECT_EQ(TutorialGame::Guide()->currUI(), nullptr) << step;
    EXPECT_FALSE(TutorialGame::Camera().flying()) << step;
    EXPECT_EQ(TutorialGame::Step(), step) << step;
  }
}

TEST(TutorialSteps, AOneShotBindingRunsOnceThenBlocksEveryTap) {
  TutorialGame play;
  play.Start();
  GameObject* go = play.game.world().Create("Bound", &play.game.world().Find("Canvas")->transform(), true);
  go->rectTransform<RectTransform>()->sizeDelta = {300, 200};
  go->AddComponent<UIImage>();
  auto* button = go->AddComponent<Button>();
  int calls = 0;
  GuideController& guide = *TutorialGame::Guide();
  guide.GuideClick(*go->rectTransform<RectTransform>(), glm::vec3(0.0f));
  guide.BindButton(*button, [&] { ++calls; });
  play.game.Frames(1);
  ASSERT_NE(guide.currUI(), nullptr);
  play.TapOn(*go);  // through the hole to the real button
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(guide.currUI(), nullptr);
  EXPECT_FALSE(TutorialGame::Passes(TutorialGame::Centre()));
  play.TapOn(*go);  // the binding is gone and the mask takes the tap
  EXPECT_EQ(calls, 1);
}

// A tutorial met at the start at any step but 0 (left unfinished, or a damaged number) is
// ended there: no tutorial, the camera free, and the farmers finish their picks.
TEST(TutorialSteps, ARestartAtAnyOtherStepEndsTheTutorialAndTheFarmersPick) {
  for (int stored : {7, 17, 18, 19, 1000, -7}) {
    TutorialGame play;
    play.Start();
    GuideData::SetGuideCount(stored);  // where the player quit
    play.game.Restart();
    play.Start(stored);
    EXPECT_EQ(TutorialGame::Step(), GuideData::kOver) << stored;
    EXPECT_EQ(TutorialGame::Guide(), nullptr) << stored;
    EXPECT_FALSE(TutorialGame::Camera().LockMoveAndScale()) << stored;
    const bool picked = play.WaitFor(
        [&] {
          std::vector<FarmerScript*> farmers;
          play.game.world().FindObjectsOfType(farmers);
          for (FarmerScript* f : farmers) {
            if (f->state == FarmerState::submit) return true;
          }
          return false;
        },
        90.0f);
    EXPECT_TRUE(picked) << stored;
  }
}

}  // namespace
}  // namespace cacao::test
