#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/ServiceValue.h"

namespace cacao {

// Runs the launch: the outside services start when the publisher's kit reports itself
// initialised, the kit's analytics are bridged to the analytics and attribution services,
// the advertisement requests are made, the device is tuned and the world time fetched, and
// the game scene loads no earlier than 3 seconds after the launch scene's first frame. The
// launch screen (`canvasGroup`, on this object) then stays over the game for 0.2 s and
// fades out in 0.35 s; the controller's object goes with it.
class LaunchCtr : public Component {
  CACAO_COMPONENT(LaunchCtr)

 public:
  static constexpr int kGameScene = 1;
  static constexpr float kShortestLaunch = 3.0f;
  static constexpr float kFadeDelay = 0.2f;
  static constexpr float kFadeSeconds = 0.35f;

  Ref<CanvasGroup> canvasGroup;

  void Fields(JsonFields& f) override;

  // Once per run, before the first scene loads: the service start-up waits for the kit.
  static void OnGameStart();
  // The launch steps for a run that starts in the game scene (no launch screen, no wait).
  static void RunWithoutLaunchScreen();

  // The kit's analytics hooks.
  static void LogGAEvent(const KitEvent& event);
  static void LogUAEventAttribution(const KitEvent& event);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void ServiceStartUp();
  void InitSDK();
  void LoadGameScene();
  Coroutine LoadGameSceneAfter(float seconds);

  float _time = 0.0f;
  bool loadsGameScene_ = true;
};

}  // namespace cacao
