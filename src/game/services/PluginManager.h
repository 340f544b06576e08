#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/services/AdRequest.h"
#include "game/services/ServiceValue.h"
#include "game/services/VibrateType.h"
#include "game/services/WorldTime.h"

namespace cacao {

class PublisherKit;

// The game's one door to advertisements, the analytics it sends through the publisher's
// kit, the device's tuning and the world clock. Pages that grant a reward ask it for a
// rewarded advertisement and get one verdict: true when the reward is theirs, false when
// nothing could be shown, nothing at all when the player closed the advertisement before
// the reward. While an advertisement is up the game's time scale is 0 and all sound is
// paused. It lives on "[PluginManager]", which survives scene loads, and is made the first
// time anyone asks for it.
class PluginManager : public Component {
  CACAO_COMPONENT(PluginManager)

 public:
  using BoolCallback = std::function<void(bool)>;

  static PluginManager* Instance();
  static PluginManager* Live() { return m_instance.get(); }

  BoolCallback onRewardsCallback;
  std::shared_ptr<AdRequest> _ShowRewardedAdRequest;
  std::shared_ptr<AdRequest> _InterstitialAdRequest;
  std::shared_ptr<AdRequest> _BannerAdRequest;
  // Told how many seconds a rewarded advertisement stayed open.
  std::function<void(float)> VideoRewardsTimeCallback;

  // A developer's run (--debug), as the native side answered when this was made.
  bool isDebug() const { return isDebug_; }
  // Advertisements are really shown; off unless --ads or services.json asks for them.
  bool isShowAds() const { return isShowAds_; }
  void SetIsShowAds(bool show) { isShowAds_ = show; }

  // ---- rewarded advertisements
  void ShowRewardsAd(BoolCallback callback);
  bool RewardedAdIsReady() const;
  void InitializeRewardedAds(const std::string& placement);
  void InitializeInterstitialAds(const std::string& placement);
  void InitializeBannerAds(const std::string& placement);

  // ---- interstitials, paced on real time
  void ShowInterstitialAdByTime();
  bool IsCanShowInterstitial() const;
  bool ShowInterstitialAd(int level);

  // ---- banner and cross-promotion
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  bool HaveBanner() const { return false; }
  void ShowCrossPromo();
  void HideCrossPromo();

  // ---- world clock
  void InitWorldTime();
  void UpdateWorldTime(BoolCallback callback = {});
  int UnixTimeFrom1970() const;
  std::string TodayDateString() const;
  WorldTime& worldTime() { return *worldTime_; }

  // ---- device
  void PerformanceOptimize();
  void RateUs();
  void Vibrate(VibrateType type);
  void RequestIDFA(std::function<void(const std::optional<std::string>&)> callback);

  // ---- analytics through the kit
  void CustomEvent(const std::string& eventName, const std::optional<ServiceValues>& kv = std::nullopt);
  void Event_AdsPos(const std::string& pos);
  void Event_LevelComplete(const ServiceValue& level, const ServiceValue& score);
  void Event_LevelStarted(const ServiceValue& level);
  void Event_LevelFailed(const ServiceValue& level, const ServiceValue& score);
  void Event_LevelSkipped(const ServiceValue& level);

  static constexpr float kInterstitialPause = 30.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static Ref<PluginManager> m_instance;

  static void FreezeGame();
  static void ResumeGame();
  PublisherKit& kit() const;
  std::shared_ptr<AdRequest> MakeRequest(const std::string& placement, int level);

  void OnRewardedDisplayed(const std::string& adUnitId);
  void OnRewardedClicked(const std::string& adUnitId);
  void OnRewardedHidden(const std::string& adUnitId);
  void OnRewardedFailed(const std::string& adUnitId, int errorCode);
  void OnRewardReceived(const std::string& adUnitId, const AdReward& reward);

  bool isDebug_ = false;
  bool isShowAds_ = true;
  BoolCallback _tempCallback;
  float _videoTime = 0.0f;
  float _time = -1.0f;
  std::unique_ptr<WorldTime> worldTime_;
};

}  // namespace cacao
