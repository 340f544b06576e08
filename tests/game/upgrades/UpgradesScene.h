#pragma once
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/camera/CameraController.h"
#include "game/core/UIManager.h"
#include "game/services/AnalyticsLog.h"
#include "game/state/GameData.h"
#include "game/upgrades/UpgradeItem.h"
#include "game/upgrades/UpgradePage.h"
#include "support/TestGame.h"

namespace cacao::test {

// The real game scene, entered through the launch, on a fresh save with the tutorial done, a 1080 x 1920 screen, and
// real taps: on screen points over a building (the camera flies there first) and on the
// interface's buttons.
class UpgradesScene {
 public:
  explicit UpgradesScene(const std::string& settings = "") : game(1, settings) { Enter(); }
  ~UpgradesScene() { AnalyticsLog::Current().Close(); }

  // Quits and starts the game again on the same save, back in the game scene.
  void Restart() {
    AnalyticsLog::Current().Close();
    game.Restart();
    Enter();
  }

  // Flies the camera over a world point and taps the screen where it shows.
  void TapWorld(glm::vec3 world) {
    CameraController* camera = CameraController::Instance();
    camera->Focus(world, 20.0f, 37.0f, nullptr, 0.1f);
    game.Seconds(0.3f);
    ScriptedInput script;
    script.Tap(glm::vec2(camera->cam->WorldToScreenPoint(world)));
    while (!script.finished()) game.Frames(1);
    game.Frames(1);
  }
  void TapBuilding(const GameObject& building) { TapWorld(building.transform().position()); }

  // Opens an area's page as a tap on its building does, and lets its rows start.
  void Open(const char* area) {
    UpgradePage::OpenForArea(area);
    game.Frames(1);
  }

  // A tap at the centre of an interface object, as laid out now.
  void Tap(const GameObject& target) {
    UISystem::Current().Layout();
    const auto& rt = *target.rectTransform<RectTransform>();
    UISystem::Current().Tap(RectTransformUtility::LocalPointToScreenPoint(rt, rt.rect().center()));
  }
  void Tap(const Ref<Button>& button) { Tap(button->gameObject()); }

  UpgradePage* Page() {
    const auto panels = UIManager::Instance().OpenPanels();
    return panels.empty() ? nullptr : dynamic_cast<UpgradePage*>(panels.back());
  }
  UpgradeItem* Row(const std::string& sheet) {
    UpgradePage* page = Page();
    if (!page) return nullptr;
    for (UpgradeItem* item : page->Items()) {
      if (item->_sheetName == sheet) return item;
    }
    return nullptr;
  }
  static bool Shown(const Ref<Button>& b) { return b && b->gameObject().activeInHierarchy(); }
  // Which of the row's three buttons shows: "buy", "disabled", "free", or "" for none.
  static std::string ButtonOf(const UpgradeItem& row) {
    std::string shown;
    if (Shown(row.UpgradeBtn)) shown += "buy";
    if (Shown(row.DisBtn)) shown += "disabled";
    if (Shown(row.freeBtn)) shown += "free";
    return shown;
  }

  std::vector<nlohmann::json> Events() { return AnalyticsLog::ReadLast(game.dataFolder(), 1000); }
  // The "level" of the last analytics event of this name, or -1 when there is none. An event
  // with one number field is logged as "Custom:<name>:<field>" with the number as its value.
  int LastLevelOf(const std::string& name) {
    int level = -1;
    for (const auto& e : Events()) {
      if (e.value("id", "") == "Custom:" + name + ":level" && e["value"].is_number()) level = e["value"].get<int>();
    }
    return level;
  }
  bool Reported(const std::string& name) {
    for (const auto& e : Events()) {
      if (e.value("id", "") == "Custom:" + name) return true;
    }
    return false;
  }

  TestGame game;

 private:
  void Enter() {
    UISystem::Current().SetScreenSize({1080, 1920});
    game.engine().store().SetInt("GuideCount", -1);
    // Through the launch, so the analytics service is up and the events reach the log.
    game.Launch();
    for (int frame = 0; frame < 600 && game.engine().scenes().activeSceneIndex() != 1; ++frame) game.Frames(1);
    game.Frames(2);
  }
};

}  // namespace cacao::test
