/*
 * Stands between the game's pages and the publisher's kit, and owns the world clock. The
 * Initialize methods fill a request with callbacks and load it into the kit; the Show methods only
 * ask, and the outcome returns through those callbacks, which freeze or resume the game, settle
 * the page's callback and report analytics. Requests must therefore be loaded before anything can
 * be shown. With advertisements off, rewarded and interstitial calls count as successful at once
 * and the kit is not asked to show anything.
 */
#include "game/services/PluginManager.h"

#include <charconv>
#include <fstream>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/SelfCreating.h"
#include "game/services/Attribution.h"
#include "game/services/GAUtil.h"
#include "game/services/InternalSDK.h"
#include "game/services/PerformanceTuning.h"
#include "game/services/PublisherKit.h"
#include "game/state/Tally.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(PluginManager)

namespace {
constexpr int kRewardedLevel = 0;
constexpr int kOtherLevel = 42;
constexpr int kInterstitialByTimeLevel = 4;
// The single level whose completion is also reported to the attribution service.
constexpr int kAttributedLevel = 15;

// Reads a value as an int only when its whole text is one: "15" gives 15, while "15a", "1.5", an
// empty text or a number too large for int gives no value.
std::optional<int> ReadInt(const ServiceValue& value) {
  const std::string text = ServiceValueText(value);
  int out = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return out;
}
}  // namespace

Ref<PluginManager> PluginManager::m_instance;

PluginManager* PluginManager::Instance() { return SelfCreating<PluginManager>::Instance(m_instance); }

void PluginManager::Awake() {
  // A component that does not win the claim stops here with worldTime_ still null, which is why
  // Update tests the pointer.
  if (!SelfCreating<PluginManager>::Claim(m_instance, this, "[PluginManager]")) return;
  const ServiceSettings& settings = kit().settings();
  // The clock has to exist before InitWorldTime at the end of this method dereferences it.
  worldTime_ =
      std::make_unique<WorldTime>(WorldTime::Settings{settings.timeServers, settings.timeServerTimeoutSeconds});
  isDebug_ = InternalSDK::IsNativeDebug();
  // Advertisements are shown only when the command line or the settings file asks for them;
  // a developer's run changes nothing here (its debug section can switch them in memory).
  isShowAds_ = settings.adsMode() != AdsMode::Off;
  InitWorldTime();
}

PublisherKit& PluginManager::kit() const { return *PublisherKit::Instance(); }

void PluginManager::Update() {
  if (worldTime_) worldTime_->Poll();
}

// Game time stops here, so whatever must be measured or paced across an advertisement reads
// realtimeSinceStartup instead.
void PluginManager::FreezeGame() {
  AudioListener::SetPause(true);
  Time::SetTimeScale(0.0f);
}

// Sets fixed values and does not restore earlier ones: no count of freezes is kept, so one call
// ends any number of them.
void PluginManager::ResumeGame() {
  AudioListener::SetPause(false);
  Time::SetTimeScale(1.0f);
}

// ---- rewarded advertisements ------------------------------------------------------

void PluginManager::ShowRewardsAd(BoolCallback callback) {
  // Drops a callback left from an earlier request, so that this advertisement's outcome cannot
  // answer the wrong page.
  onRewardsCallback = nullptr;
  // A second copy, from which OnRewardedDisplayed can restore onRewardsCallback if that is empty
  // by then.
  _tempCallback = callback;
  if (isShowAds_ && kit().IsReady(AdFormat::Rewarded)) {
    onRewardsCallback = std::move(callback);
    kit().Show(AdFormat::Rewarded, -1);
    return;
  }
  // Advertisements off: the reward comes without one. On but none ready: nothing to give.
  if (callback && !isShowAds_) Tally::Add(Tally::Count::OffersTaken);
  // This verdict comes before the method returns, unlike that of a shown advertisement, which
  // arrives later from the kit. A page must be ready for both.
  if (callback) callback(!isShowAds_);
}

// With advertisements off this is true, because ShowRewardsAd then grants the reward without one.
// The flag is separate from the kit's own mode: SetIsShowAds does not change what the kit
// considers ready.
bool PluginManager::RewardedAdIsReady() const { return !isShowAds_ || kit().IsReady(AdFormat::Rewarded); }

// The callbacks stay empty here; the Initialize methods set the ones they need, and the kit tests
// each before calling it.
std::shared_ptr<AdRequest> PluginManager::MakeRequest(const std::string& placement, int level) {
  auto request = std::make_shared<AdRequest>();
  request->sendKitAnalytics = true;
  request->placement = placement;
  request->level = level;
  return request;
}

void PluginManager::InitializeRewardedAds(const std::string& placement) {
  _ShowRewardedAdRequest = MakeRequest(placement, kRewardedLevel);
  // The kit shares the request and may keep it longer than this component lives, so each callback
  // holds a Ref and does nothing once the component is gone.
  Ref<PluginManager> self(this);
  _ShowRewardedAdRequest->onDisplayed = [self](const std::string& id) {
    if (self) self->OnRewardedDisplayed(id);
  };
  _ShowRewardedAdRequest->onClicked = [self](const std::string& id) {
    if (self) self->OnRewardedClicked(id);
  };
  _ShowRewardedAdRequest->onHidden = [self](const std::string& id) {
    if (self) self->OnRewardedHidden(id);
  };
  _ShowRewardedAdRequest->onFailedToDisplay = [self](const std::string& id, int code) {
    if (self) self->OnRewardedFailed(id, code);
  };
  _ShowRewardedAdRequest->onRewardReceived = [self](const std::string& id, const AdReward& reward) {
    if (self) self->OnRewardReceived(id, reward);
  };
  // Loading comes last, when the callbacks are in place. It replaces the request the kit held for
  // this format.
  kit().LoadRequest(AdFormat::Rewarded, _ShowRewardedAdRequest);
}

void PluginManager::OnRewardedDisplayed(const std::string& adUnitId) {
  Log::Info("Displayed Rewarded Ad :: Ad Unit ID = ", adUnitId);
  // Start of the viewing time that OnRewardedHidden reports; real time keeps running while the
  // time scale is 0.
  _videoTime = Time::realtimeSinceStartup();
  FreezeGame();
  if (!onRewardsCallback) onRewardsCallback = _tempCallback;
  GAUtil::Event_RewardsAds(GAUtil::GAAdAction::Show, adUnitId);
}

void PluginManager::OnRewardedClicked(const std::string& adUnitId) {
  GAUtil::Event_RewardsAds(GAUtil::GAAdAction::Clicked, adUnitId);
  Log::Info("Clicked Rewarded Ad :: Ad Unit ID = ", adUnitId);
}

// Ends the break. A page whose advertisement was closed early hears neither true nor false,
// because its callback is dropped without a call.
void PluginManager::OnRewardedHidden(const std::string& adUnitId) {
  // Displayed at 100 s and closed at 130.5 s of real time gives 30.5.
  const float seconds = Time::realtimeSinceStartup() - _videoTime;
  Log::Info("Closed Rewarded Ad :: Ad Unit ID = ", adUnitId, " time:", seconds);
  onRewardsCallback = nullptr;
  _tempCallback = nullptr;
  ResumeGame();
  // Called after ResumeGame, so the listener runs with sound and game time already restored.
  if (VideoRewardsTimeCallback) VideoRewardsTimeCallback(seconds);
}

void PluginManager::OnRewardedFailed(const std::string& adUnitId, int errorCode) {
  Log::Error("Failed To Display Rewarded Ad :: Error = ", errorCode, " :: Ad Unit ID = ", adUnitId);
  if (onRewardsCallback) {
    // Moved out and cleared before the call, because the callback may itself call ShowRewardsAd
    // and store a new one. A moved-from std::function has no guaranteed state, hence the explicit
    // null.
    BoolCallback callback = std::move(onRewardsCallback);
    onRewardsCallback = nullptr;
    callback(false);
  }
  // Runs with or without a waiting callback, and also when the failure came before anything froze
  // the game.
  ResumeGame();
  GAUtil::Event_RewardsAds(GAUtil::GAAdAction::FailedShow, adUnitId);
}

// The reward is granted on this report and not on the close, which the kit delivers afterwards.
// Taking the callback out means that a repeated report for the same advertisement finds none and
// pays nothing more.
void PluginManager::OnRewardReceived(const std::string& adUnitId, const AdReward& reward) {
  Log::Info("Received Reward :: Reward = ", reward.label, " x", reward.amount, " :: Ad Unit ID = ", adUnitId);
  if (onRewardsCallback) {
    // Cleared before the call: a page that asks for another advertisement from its reward
    // keeps its new callback.
    BoolCallback callback = std::move(onRewardsCallback);
    onRewardsCallback = nullptr;
    Tally::Add(Tally::Count::OffersTaken);  // saved with the reward it gives
    callback(true);
  }
  GAUtil::Event_RewardsAds(GAUtil::GAAdAction::RewardReceived, adUnitId);
}

// ---- interstitials ----------------------------------------------------------------

void PluginManager::InitializeInterstitialAds(const std::string& placement) {
  // These callbacks use only static functions and capture nothing, so they need no Ref to this
  // component. No page waits for a verdict on an interstitial.
  _InterstitialAdRequest = MakeRequest(placement, kOtherLevel);
  _InterstitialAdRequest->onDisplayed = [](const std::string& id) {
    Log::Info("Displayed Interstitial Ad :: Ad Unit ID = ", id);
    FreezeGame();
    GAUtil::Event_IntersitialAds(GAUtil::GAAdAction::Show, id);
  };
  _InterstitialAdRequest->onClicked = [](const std::string& id) {
    GAUtil::Event_IntersitialAds(GAUtil::GAAdAction::Clicked, id);
    Log::Info("Clicked Interstitial Ad :: Ad Unit ID = ", id);
  };
  _InterstitialAdRequest->onHidden = [](const std::string& id) {
    Log::Info("Closed Interstitial Ad :: Ad Unit ID = ", id);
    ResumeGame();
  };
  _InterstitialAdRequest->onFailedToDisplay = [](const std::string& id, int code) {
    GAUtil::Event_IntersitialAds(GAUtil::GAAdAction::FailedShow, id);
    Log::Error("Failed To Display Interstitial Ad :: Error = ", code, " :: Ad Unit ID = ", id);
    // A failed show must leave the game running, just as a closed one does.
    ResumeGame();
  };
  kit().LoadRequest(AdFormat::Interstitial, _InterstitialAdRequest);
}

// A negative _time means none has been counted yet, so the first is allowed at once. After one at
// 100 s, a call at 120 s is refused and one at 130 s is allowed.
bool PluginManager::IsCanShowInterstitial() const {
  return _time < 0.0f || Time::realtimeSinceStartup() - _time >= kInterstitialPause;
}

// False means only that advertisements are on but none is ready. True covers both "switched off"
// and "asked for"; the kit can still report a failure afterwards through onFailedToDisplay.
bool PluginManager::ShowInterstitialAd(int level) {
  if (!isShowAds_) return true;
  if (!kit().IsReady(AdFormat::Interstitial)) return false;
  kit().Show(AdFormat::Interstitial, level);
  return true;
}

void PluginManager::ShowInterstitialAdByTime() {
  if (!IsCanShowInterstitial()) return;
  if (!ShowInterstitialAd(kInterstitialByTimeLevel)) return;
  // The pause starts only after ShowInterstitialAd returned true, so an attempt with nothing ready
  // can be repeated at once. With advertisements off the pause is counted too, but no event is
  // logged.
  _time = Time::realtimeSinceStartup();
  Log::Info("显示插屏广告");
  if (isShowAds_) kit().LogEvent("interstitial_show_by_time", ServiceValues{{"pos", std::string("game_over")}});
}

// ---- banner -----------------------------------------------------------------------

void PluginManager::InitializeBannerAds(const std::string& placement) {
  // A banner does not interrupt play, so none of its callbacks freezes or resumes the game.
  _BannerAdRequest = MakeRequest(placement, kOtherLevel);
  _BannerAdRequest->onDisplayed = [](const std::string& id) {
    GAUtil::Event_BannerAds(GAUtil::GAAdAction::Show, id);
    Log::Info("Displayed Banner Ad :: Ad Unit ID = ", id);
  };
  _BannerAdRequest->onClicked = [](const std::string& id) {
    GAUtil::Event_BannerAds(GAUtil::GAAdAction::Clicked, id);
    Log::Info("Clicked Banner Ad :: Ad Unit ID = ", id);
  };
  _BannerAdRequest->onHidden = [](const std::string& id) { Log::Info("Closed Banner Ad :: Ad Unit ID = ", id); };
  _BannerAdRequest->onFailedToDisplay = [](const std::string& id, int code) {
    GAUtil::Event_BannerAds(GAUtil::GAAdAction::FailedShow, id);
    Log::Error("Failed To Display Banner Ad :: Error = ", code, " :: Ad Unit ID = ", id);
  };
  kit().LoadRequest(AdFormat::Banner, _BannerAdRequest);
}

// The kit's mode decides here, not isShowAds_: with a request loaded, a refusal comes back through
// onFailedToDisplay.
void PluginManager::ShowBanner() { kit().Show(AdFormat::Banner, kOtherLevel); }

void PluginManager::HideBanner() {
  if (kit().IsBannerShowing()) kit().HideBanner();
}

// The kit drops the banner request along with the banner, so InitializeBannerAds has to run again
// before another can be shown. When no banner is showing, the request stays loaded.
void PluginManager::DestroyBanner() {
  if (kit().IsBannerShowing()) kit().DestroyBanner();
}

void PluginManager::ShowCrossPromo() { kit().ShowCrossPromo(); }

void PluginManager::HideCrossPromo() { kit().HideCrossPromo(); }

// ---- world clock ------------------------------------------------------------------

void PluginManager::InitWorldTime() { worldTime_->InitWorldTime(); }

void PluginManager::UpdateWorldTime(BoolCallback callback) { worldTime_->UpdateWorldTime(std::move(callback)); }

int PluginManager::UnixTimeFrom1970() const { return worldTime_->UnixTimeFrom1970(); }

std::string PluginManager::TodayDateString() const { return worldTime_->TodayDateString(); }

// ---- device -----------------------------------------------------------------------

void PluginManager::PerformanceOptimize() {
  // The data folder is known only through a running engine; without one the marker is skipped and
  // the tuning below still runs.
  if (Engine::Exists()) {
    // Android's media scanners pass over a folder that holds a file of this name. Its presence is
    // what counts, so it is left empty, and failing to create it costs only a warning.
    const std::filesystem::path marker = Engine::Current().options().dataFolder / ".nomedia";
    std::error_code ec;
    if (!std::filesystem::exists(marker, ec)) {
      std::ofstream made(marker, std::ios::binary);
      if (!made) Log::Warning("cannot create ", marker.string());
    }
  }
  const int memory = SystemInfo::systemMemorySize();
  const auto lowered = PerformanceTuning::ForMemory(memory, Screen::width(), Screen::height());
  // Enough memory, or an unknown amount, leaves resolution and multisampling as they are.
  if (!lowered) return;
  Screen::SetAntiAliasing(0);
  // With 4096 MB and a 2560x1440 screen this sets 2048x1152.
  Screen::SetResolution(lowered->width, lowered->height, true);
  Log::Info("this machine has ", memory, " MB of memory: drawing at ", lowered->width, "x", lowered->height,
            " without anti-aliasing");
}

void PluginManager::RateUs() { kit().ShowReviewPrompt(); }

void PluginManager::Vibrate(VibrateType type) { InternalSDK::Vibrate(type); }

// Answers at once, inside the call, that there is no identifier; an empty callback is ignored.
void PluginManager::RequestIDFA(std::function<void(const std::optional<std::string>&)> callback) {
  if (callback) callback(std::nullopt);
}

// ---- analytics --------------------------------------------------------------------

void PluginManager::CustomEvent(const std::string& eventName, const std::optional<ServiceValues>& kv) {
  kit().LogEvent(eventName, kv);
}

// A position "shop" is logged as "Ads:shop", and only while advertisements are on.
void PluginManager::Event_AdsPos(const std::string& pos) {
  if (isShowAds_) kit().LogEvent("Ads:" + pos);
}

void PluginManager::Event_LevelComplete(const ServiceValue& level, const ServiceValue& score) {
  kit().LogLevelComplete(level, score);
  // The kit hears of each completed level, attribution only of this one. A level that does not
  // read as a whole number gives no value, which never equals the constant.
  if (ReadInt(level) == kAttributedLevel) Attribution::TrackEvent(kit().settings().levelCompleteToken);
}

void PluginManager::Event_LevelStarted(const ServiceValue& level) { kit().LogLevelStarted(level); }

void PluginManager::Event_LevelFailed(const ServiceValue& level, const ServiceValue& score) {
  kit().LogLevelFailed(level, score);
}

void PluginManager::Event_LevelSkipped(const ServiceValue& level) { kit().LogLevelSkipped(level); }

}  // namespace cacao
