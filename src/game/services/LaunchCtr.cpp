#include "game/services/LaunchCtr.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/localization/LanguageAtStart.h"
#include "game/services/Attribution.h"
#include "game/services/GAUtil.h"
#include "game/services/InternalSDK.h"
#include "game/services/PluginManager.h"
#include "game/services/PublisherKit.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(LaunchCtr)

namespace {
constexpr const char* kChapter = "World1";
constexpr const char* kPlacement = "default";
constexpr int kFrameRate = 60;

// The level of a kit level event, when it has one that reads as a whole number.
std::optional<int> LevelOf(const KitEvent& event) {
  if (!event.parameters) return std::nullopt;
  auto found = event.parameters->find("level");
  if (found == event.parameters->end()) return std::nullopt;
  const std::string text = ServiceValueText(found->second);
  int level = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return level;
}
}  // namespace

void LaunchCtr::Fields(JsonFields& f) { f("canvasGroup", canvasGroup); }

void LaunchCtr::OnGameStart() { PublisherKit::Instance()->AddInitializedHandler(&LaunchCtr::ServiceStartUp); }

void LaunchCtr::RunWithoutLaunchScreen() {
  GameObject* holder = World::Current().Create("LaunchCtr");
  LaunchCtr* launch = holder->AddComponent<LaunchCtr>();
  launch->loadsGameScene_ = false;
}

void LaunchCtr::ServiceStartUp() {
  const bool debug = InternalSDK::IsNativeDebug();
  PublisherKit& kit = *PublisherKit::Instance();
  Attribution::Start({kit.settings().attributionAppToken, debug});
  // The social service has nothing to connect to on this machine: activation is local.
  Log::Info("social service: application activated");
  GAUtil::InitGA();
  kit.SetAnalyticsEventHook(&LaunchCtr::LogGAEvent);
  kit.SetUAEventHook(&LaunchCtr::LogUAEventAttribution);
}

void LaunchCtr::LogGAEvent(const KitEvent& event) {
  if (event.name.rfind("level_", 0) != 0) {
    GAUtil::CustomEvent(event.name, event.parameters);
    return;
  }
  const bool known = event.name == "level_started" || event.name == "level_complete" || event.name == "level_failed";
  if (!known) return;
  const std::optional<int> level = LevelOf(event);
  if (!level) {
    // Without a level the progression would count under a level nobody played.
    Log::Warning("analytics: \"", event.name, "\" without a whole-number level is dropped");
    return;
  }
  if (event.name == "level_started") GAUtil::Event_LevelStart(*level, kChapter);
  if (event.name == "level_complete") GAUtil::Event_LevelCompleted(*level, kChapter);
  if (event.name == "level_failed") GAUtil::Event_LevelFailed(*level, kChapter);
}

void LaunchCtr::LogUAEventAttribution(const KitEvent& event) {
  Log::Info("attribution event from the kit: ", event.name);
  Attribution::TrackEvent(event.name);
}

// Before the launch screen's texts start, so they come up in the player's language.
void LaunchCtr::Awake() { LanguageAtStart::Apply(); }

void LaunchCtr::Start() {
  _time = Time::realtimeSinceStartup();
  Time::SetTargetFrameRate(kFrameRate);
  World::Current().DontDestroyOnLoad(&gameObject());
  PluginManager& plugins = *PluginManager::Instance();
  plugins.PerformanceOptimize();
  plugins.UpdateWorldTime();
  PublisherKit& kit = *PublisherKit::Instance();
  Ref<LaunchCtr> self(this);
  if (kit.IsInitialized()) {
    InitSDK();
  } else {
    kit.AddInitializedHandler([self] {
      if (self) self->InitSDK();
    });
  }
}

void LaunchCtr::InitSDK() {
  if (InternalSDK::IsNativeDebug()) PublisherKit::Instance()->ShowDebugger();
  // This desktop counts as a platform with advertisements: the requests are made here too.
  PluginManager& plugins = *PluginManager::Instance();
  plugins.InitializeRewardedAds(kPlacement);
  plugins.InitializeInterstitialAds(kPlacement);
  plugins.InitializeBannerAds(kPlacement);
  const float elapsed = Time::realtimeSinceStartup() - _time;
  if (!loadsGameScene_ || elapsed > kShortestLaunch) {
    LoadGameScene();
  } else {
    StartCoroutine(LoadGameSceneAfter(kShortestLaunch - elapsed));
  }
}

Coroutine LaunchCtr::LoadGameSceneAfter(float seconds) {
  co_await WaitForSecondsRealtime{seconds};
  LoadGameScene();
}

void LaunchCtr::LoadGameScene() {
  if (!loadsGameScene_) {
    // The game scene is already there: nothing to load, nothing to fade.
    World::Current().Destroy(&gameObject());
    return;
  }
  Log::Info("launch: loading the game scene (", Time::realtimeSinceStartup(), " s of play)");
  SceneManager::Current().LoadScene(kGameScene);
  CanvasGroup* group = canvasGroup.get();
  if (!group) {
    World::Current().Destroy(&gameObject(), kFadeDelay + kFadeSeconds);
    return;
  }
  // The game is playable under the fading screen: taps go through to it.
  group->blocksRaycasts = false;
  Ref<GameObject> holder(&gameObject());
  Tweens::To(
      *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, kFadeSeconds)
      .SetDelay(kFadeDelay)
      .SetRealTime()
      .OnComplete([holder] {
        if (holder) World::Current().Destroy(holder.get());
      });
}

}  // namespace cacao
