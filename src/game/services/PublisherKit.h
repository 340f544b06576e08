#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/services/AdRequest.h"
#include "game/services/AdsMode.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ServiceValue.h"

namespace cacao {

class AdCard;

// The publisher's service kit, as a local provider: it reports itself initialised a moment
// after the game starts (the initialised signal), keeps one request per advertisement
// format with its readiness, shows advertisements as the mode says, and delivers every
// callback on the main thread in its own frame step, never inside the call that caused it.
// Analytics events logged to it reach the hooks the launch attached; events logged before
// that wait for them. It lives on "[PublisherKit]", which survives scene loads, and is made
// on first use with the settings of the data folder.
class PublisherKit : public Component {
  CACAO_COMPONENT(PublisherKit)

 public:
  using EventHook = std::function<void(const KitEvent&)>;

  static PublisherKit* Instance();
  // The kit if it lives, without making one (for what runs while the world is torn down).
  static PublisherKit* Live() { return m_instance.get(); }

  const ServiceSettings& settings() const { return settings_; }
  AdsMode mode() const { return mode_; }
  void SetMode(AdsMode mode);

  // The initialised signal. A handler attached after the kit is initialised runs at once.
  bool IsInitialized() const { return initialized_; }
  void AddInitializedHandler(std::function<void()> handler);

  // The analytics hooks: every event, and the events meant for user acquisition.
  void SetAnalyticsEventHook(EventHook hook);
  void SetUAEventHook(EventHook hook);
  void LogEvent(const std::string& name, const std::optional<ServiceValues>& parameters = std::nullopt);
  void LogUAEvent(const std::string& name);
  // The kit's level events ("level_started", ...), the level and score as given.
  void LogLevelStarted(const ServiceValue& level);
  void LogLevelComplete(const ServiceValue& level, const ServiceValue& score);
  void LogLevelFailed(const ServiceValue& level, const ServiceValue& score);
  void LogLevelSkipped(const ServiceValue& level);

  // A request per format replaces the last; the local kit has one ready as soon as it has a
  // request, and again after each show ends.
  void LoadRequest(AdFormat format, std::shared_ptr<AdRequest> request);
  bool IsReady(AdFormat format) const;
  void Show(AdFormat format, int level);
  bool IsBannerShowing() const { return bannerShowing_; }
  void HideBanner();
  void DestroyBanner();
  void ShowCrossPromo();
  void HideCrossPromo();
  void ShowReviewPrompt();
  void ShowDebugger();

  // From the sponsored-break card: a tap on its body, and its end (watched to the end or
  // skipped).
  void CardClicked();
  void CardClosed(bool watchedToEnd);

  static constexpr const char* kCardTemplate = "UI/AdCard";
  static std::string AdUnitId(AdFormat format);

 protected:
  void Awake() override;
  void Update() override;

 private:
  static Ref<PublisherKit> m_instance;

  AdRequest* RequestOf(AdFormat format) const;
  void Deliver(std::function<void()> callback) { outbox_.push_back(std::move(callback)); }
  void DeliverEvent(const KitEvent& event, bool userAcquisition);
  bool OpenCard(AdFormat format);

  ServiceSettings settings_;
  AdsMode mode_ = AdsMode::Off;
  bool initialized_ = false;
  std::optional<float> startedAt_;  // real time of the kit's first frame
  std::vector<std::function<void()>> initHandlers_;
  EventHook analyticsHook_;
  EventHook uaHook_;
  std::vector<std::pair<KitEvent, bool>> waitingEvents_;
  std::shared_ptr<AdRequest> requests_[3];
  bool bannerShowing_ = false;
  Ref<AdCard> card_;
  AdFormat cardFormat_ = AdFormat::Rewarded;
  std::shared_ptr<AdRequest> cardRequest_;
  std::vector<std::function<void()>> outbox_;
  std::vector<std::function<void()>> delivering_;
};

}  // namespace cacao
