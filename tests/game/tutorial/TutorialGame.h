#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/camera/CameraController.h"
#include "game/core/UIManager.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideMask.h"
#include "support/TestGame.h"

namespace cacao::test {

// The real game scene on a fresh save, where the tutorial starts, played through screen taps
// as a finger gives them (press, a frame, release).
class TutorialGame {
 public:
  TutorialGame() {
    Resources::SetRoot(Resources::DefaultRoot());
    Screen::SetSize(1080, 1920);
    UISystem::Current().SetScreenSize({1080, 1920});
  }
  ~TutorialGame() { Screen::SetSize(540, 960); }

  // Starts the game scene with the stored step `step` (0: a fresh save).
  void Start(int step = 0) {
    game.engine().store().SetInt("GuideCount", step);
    game.LoadScene(1);
    game.Frames(1);
  }

  static int Step() { return GuideData::GuideCount(); }
  static GuideController* Guide() { return GuideController::Instance.get(); }
  static GuideMask* Mask() { return Guide() ? Guide()->mask.get() : nullptr; }
  static bool DialogShown() { return Mask() && Mask()->dialogTran->gameObject().activeInHierarchy(); }
  static std::string DialogText() { return Mask() ? Mask()->dialogText->text : std::string(); }
  static bool PointerShown() { return Mask() && Mask()->chickImage->gameObject().activeInHierarchy(); }
  static CameraController& Camera() { return *CameraController::Instance(); }
  static glm::vec2 Centre() { return glm::vec2(Screen::width(), Screen::height()) * 0.5f; }

  void TapAt(glm::vec2 screen) {
    ScriptedInput script;
    script.Tap(screen);
    while (!script.finished()) game.Frames(1);
    game.Frames(1);
  }
  void TapCentre() { TapAt(Centre()); }
  // A tap at the middle of an interface object where the screen shows it.
  void TapOn(const GameObject& target) {
    UISystem::Current().Layout();
    const auto& rt = *target.rectTransform<RectTransform>();
    TapAt(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center()));
  }
  // A point `local` canvas units from the touch zone's centre, on the screen.
  static glm::vec2 FromZoneCentre(glm::vec2 local) {
    UISystem::Current().Layout();
    return RectTransformUtility::LocalPointToScreenPoint(*Mask()->touchZone.get(), local);
  }
  static bool Passes(glm::vec2 screen) { return !Mask()->IsRaycastLocationValid(screen); }

  // Waits as a player does, at most `seconds`, until `done` holds.
  template <class Done>
  bool WaitFor(Done done, float seconds = 10.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      if (done()) return true;
      game.Frames(1);
    }
    return done();
  }

  TestGame game;
};

}  // namespace cacao::test
