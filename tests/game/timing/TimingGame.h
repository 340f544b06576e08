#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/SystemClock.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/core/UIManager.h"
#include "game/timing/OfflinePage.h"
#include "support/TestGame.h"

namespace cacao::test {

// The real game on a save whose tutorial is over, with a wall clock the test moves: quit,
// move the clock, start again.
class TimingGame {
 public:
  // `settings`: more members of services.json, as TestGame takes them.
  explicit TimingGame(bool tutorialOver = true, const std::string& settings = "") : game(1, settings) {
    SetUp(tutorialOver);
  }
  // The same on a data folder the test keeps, at the same wall and boot clock.
  explicit TimingGame(const std::filesystem::path& folder) : game(folder) { SetUp(true); }
  ~TimingGame() {
    SystemClock::SetWallSource({});
    SystemClock::SetBootSource({});
  }

  void Start() { game.LoadScene(1); }
  // Quit, `seconds` pass on the wall clock, start again. Going forward, that much real time
  // passes (the machine's boot clock counts it); going back, the player wound the clock.
  void RestartAfter(std::int64_t seconds) {
    if (seconds > 0) boot += seconds;
    RestartWithClockMoved(seconds);
  }
  // Quit, the player moves the wall clock by `shift` (no real time passes), start again.
  void RestartWithClockMoved(std::int64_t shift) {
    game.Restart();
    wall += shift;
    UISystem::Current().SetScreenSize({1080, 1920});
    Start();
  }
  int Stored() { return game.engine().store().GetInt("GameOnlineTime", 0); }

  OfflinePage* offlinePage() {
    for (UIBase* panel : UIManager::Instance().OpenPanels()) {
      if (auto* page = dynamic_cast<OfflinePage*>(panel)) return page;
    }
    return nullptr;
  }

  void TapOn(const GameObject& target) {
    UISystem::Current().Layout();
    const auto& rt = *target.rectTransform<RectTransform>();
    UISystem::Current().Tap(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center()));
  }

  void SetUp(bool tutorialOver) {
    SystemClock::SetWallSource([this] { return wall; });
    SystemClock::SetBootSource([this] { return SystemClock::Boot{bootId, boot}; });
    UISystem::Current().SetScreenSize({1080, 1920});
    if (tutorialOver) game.engine().store().SetInt("GuideCount", -1);
  }

  std::int64_t wall = 2'000'000'000;  // 2033-05-18: after the build, as a real moment must be
  std::int64_t boot = 1000;           // the machine's boot clock, and the boot it counts
  std::string bootId = "boot-1";
  TestGame game;
};

}  // namespace cacao::test
