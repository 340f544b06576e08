/*
 * Acts out the publisher's kit on this machine: it reports itself initialised after a configured
 * wait, holds analytics events until a hook takes them, and plays advertisements as a card placed
 * in the scene. Update drives it, running the start-up handlers first and then the queued request
 * callbacks. Show and the card's click and close only queue their outcomes through Deliver. The
 * card, its format and its request together describe the one break on screen, and they are set on
 * opening and released on closing.
 */
#include "game/services/PublisherKit.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/SelfCreating.h"
#include "game/services/AdCard.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(PublisherKit)

namespace {
// What a failed show reports: the local kit's "no fill" code.
constexpr int kLocalFailureCode = -1;

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Banner:
      return "banner";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}
}  // namespace

Ref<PublisherKit> PublisherKit::m_instance;

PublisherKit* PublisherKit::Instance() { return SelfCreating<PublisherKit>::Instance(m_instance); }

void PublisherKit::Awake() {
  if (!SelfCreating<PublisherKit>::Claim(m_instance, this, "[PublisherKit]")) return;
  // Without an engine there is no data folder, and an empty path is passed instead.
  settings_ =
      ServiceSettings::Load(Engine::Exists() ? Engine::Current().options().dataFolder : std::filesystem::path());
  // A working copy: SetMode changes this and leaves the loaded settings alone.
  mode_ = settings_.adsMode();
}

std::string PublisherKit::AdUnitId(AdFormat format) { return std::string("local-") + FormatName(format); }

// Affects only the kit; PluginManager keeps its own switch, read from the settings when it was
// made.
void PublisherKit::SetMode(AdsMode mode) {
  mode_ = mode;
  Log::Info("publisher kit: advertisements ", AdsModeName(mode));
}

// ---- start-up ---------------------------------------------------------------------

void PublisherKit::AddInitializedHandler(std::function<void()> handler) {
  if (!handler) return;
  // A late caller is served at once, inside this call, so a handler runs whether it is added
  // before or after start-up.
  if (initialized_) {
    handler();
    return;
  }
  initHandlers_.push_back(std::move(handler));
}

void PublisherKit::Update() {
  const float now = Time::realtimeSinceStartup();
  // The wait counts from the first Update, not from creation: with a first frame at 2 s and a wait
  // of 0.5 s, the kit starts on the first frame at or after 2.5 s.
  if (!startedAt_) startedAt_ = now;
  if (!initialized_ && now - *startedAt_ >= settings_.kitStartSeconds) {
    // Set before the handlers run, so that they see an initialised kit and a handler they add runs
    // immediately.
    initialized_ = true;
    Log::Info("publisher kit initialised (advertisements: ", AdsModeName(mode_), ")");
    std::vector<std::function<void()>> handlers;
    handlers.swap(initHandlers_);
    // Order of registration matters: LaunchCtr's service start-up, added before the first scene
    // loads, comes ahead of its advertisement requests.
    for (auto& handler : handlers) handler();
  }
  // Callbacks raised during delivery wait for the next frame, like a real kit's.
  delivering_.swap(outbox_);
  // Iterates over the swapped-out list, which does not grow when a callback asks for another show.
  for (auto& callback : delivering_) callback();
  // Releases the requests the callbacks held and leaves an empty list for the next swap.
  delivering_.clear();
}

// ---- analytics --------------------------------------------------------------------

void PublisherKit::DeliverEvent(const KitEvent& event, bool userAcquisition) {
  const EventHook& hook = userAcquisition ? uaHook_ : analyticsHook_;
  if (!hook) {
    // Both kinds wait in one list, in order of arrival, and the flag remembers which hook each
    // needs.
    waitingEvents_.emplace_back(event, userAcquisition);
    return;
  }
  hook(event);
}

void PublisherKit::SetAnalyticsEventHook(EventHook hook) {
  analyticsHook_ = std::move(hook);
  std::vector<std::pair<KitEvent, bool>> waiting;
  // Takes the list out before replaying it, because DeliverEvent puts back events whose own hook
  // is still missing. A user-acquisition event waiting here, for example, returns to the list
  // until SetUAEventHook is called.
  waiting.swap(waitingEvents_);
  for (auto& [event, ua] : waiting) DeliverEvent(event, ua);
}

void PublisherKit::SetUAEventHook(EventHook hook) {
  uaHook_ = std::move(hook);
  std::vector<std::pair<KitEvent, bool>> waiting;
  waiting.swap(waitingEvents_);
  for (auto& [event, ua] : waiting) DeliverEvent(event, ua);
}

void PublisherKit::LogEvent(const std::string& name, const std::optional<ServiceValues>& parameters) {
  DeliverEvent({name, parameters}, false);
}

void PublisherKit::LogUAEvent(const std::string& name) { DeliverEvent({name, std::nullopt}, true); }

void PublisherKit::LogLevelStarted(const ServiceValue& level) {
  LogEvent("level_started", ServiceValues{{"level", level}});
}

void PublisherKit::LogLevelComplete(const ServiceValue& level, const ServiceValue& score) {
  LogEvent("level_complete", ServiceValues{{"level", level}, {"score", score}});
}

void PublisherKit::LogLevelFailed(const ServiceValue& level, const ServiceValue& score) {
  LogEvent("level_failed", ServiceValues{{"level", level}, {"score", score}});
}

// The hook LaunchCtr installs forwards started, complete and failed levels but not this event.
void PublisherKit::LogLevelSkipped(const ServiceValue& level) {
  LogEvent("level_skipped", ServiceValues{{"level", level}});
}

// ---- advertisements ---------------------------------------------------------------

AdRequest* PublisherKit::RequestOf(AdFormat format) const { return requests_[static_cast<int>(format)].get(); }

// One request per format, stored at the format's enum value. A null request makes the format not
// ready.
void PublisherKit::LoadRequest(AdFormat format, std::shared_ptr<AdRequest> request) {
  requests_[static_cast<int>(format)] = std::move(request);
}

bool PublisherKit::IsReady(AdFormat format) const {
  if (!initialized_ || !RequestOf(format)) return false;
  // AdsMode::Fail is deliberately absent: the format looks ready, and Show then reports the
  // failure.
  if (mode_ == AdsMode::Off || mode_ == AdsMode::NeverReady) return false;
  // While a break is on screen, another format has to wait for it.
  return !card_ || cardFormat_ == format || format == AdFormat::Banner;
}

void PublisherKit::Show(AdFormat format, int level) {
  // A shared copy, captured by the queued callbacks, keeps the request alive even if it is
  // replaced or dropped before they run.
  std::shared_ptr<AdRequest> request = requests_[static_cast<int>(format)];
  if (!request) {
    Log::Warning("publisher kit: no ", FormatName(format), " request to show");
    return;
  }
  const std::string id = AdUnitId(format);
  if (!IsReady(format) || mode_ == AdsMode::Fail) {
    Deliver([request, id] {
      if (request->onFailedToDisplay) request->onFailedToDisplay(id, kLocalFailureCode);
    });
    return;
  }
  // IsReady has already turned away a different format while a card is up, so this one matches the
  // card on screen.
  if (card_ && format != AdFormat::Banner) {
    // Asked again while its break is up: the one on screen goes on, its callbacks stand.
    Log::Info("publisher kit: the ", FormatName(format), " advertisement is already on screen");
    return;
  }
  Log::Info("publisher kit: showing the ", FormatName(format), " advertisement for \"", request->placement,
            "\", level ", level);
  if (format == AdFormat::Banner) {
    // A thin strip would cover the interface the game was laid out for; the local banner
    // is only reported.
    bannerShowing_ = true;
    Deliver([request, id] {
      if (request->onDisplayed) request->onDisplayed(id);
    });
    return;
  }
  if (!OpenCard(format)) {
    // Without its card the break cannot be watched: a failed show, not a frozen game.
    Deliver([request, id] {
      if (request->onFailedToDisplay) request->onFailedToDisplay(id, kLocalFailureCode);
    });
    return;
  }
  // Kept for the click and the close, and set only once the card exists.
  cardRequest_ = request;
  Deliver([request, id] {
    if (request->onDisplayed) request->onDisplayed(id);
  });
}

CACAO_REQUIRES_TEMPLATE(PublisherKit::kCardTemplate);

bool PublisherKit::OpenCard(AdFormat format) {
  const Template* source = Resources::LoadTemplate(kCardTemplate);
  GameObject* made = source ? World::Current().Instantiate(*source) : nullptr;
  AdCard* card = made ? made->GetComponent<AdCard>() : nullptr;
  if (!card) {
    Log::Error("publisher kit: the sponsored-break card ", kCardTemplate, " cannot be made");
    // The template was instantiated but carries no AdCard, so the useless object is removed before
    // reporting failure.
    if (made) World::Current().DestroyImmediate(made);
    return false;
  }
  // The game stays frozen until the close is reported, so a scene load must not take the card away
  // in the middle of a break.
  World::Current().DontDestroyOnLoad(made);
  card_ = card;
  cardFormat_ = format;
  card->Begin(format == AdFormat::Rewarded);
  return true;
}

void PublisherKit::CardClicked() {
  std::shared_ptr<AdRequest> request = cardRequest_;
  if (!request) return;
  const std::string id = AdUnitId(cardFormat_);
  Deliver([request, id] {
    if (request->onClicked) request->onClicked(id);
  });
}

void PublisherKit::CardClosed(bool watchedToEnd) {
  // Moving empties cardRequest_, so a second close finds no request and queues nothing.
  std::shared_ptr<AdRequest> request = std::move(cardRequest_);
  const AdFormat format = cardFormat_;
  if (AdCard* card = card_.get()) World::Current().Destroy(&card->gameObject());
  // Cleared here so that IsReady no longer sees a break on screen when the callbacks queued below
  // ask for the next one.
  card_.Reset();
  if (!request) return;
  const std::string id = AdUnitId(format);
  // A real kit reports the reward before the close: the game relies on that order.
  if (format == AdFormat::Rewarded && watchedToEnd) {
    Deliver([request, id] {
      if (request->onRewardReceived) request->onRewardReceived(id, AdReward{"break", 1});
    });
  }
  // Queued for each kind of close. A rewarded break left early gets this report alone.
  Deliver([request, id] {
    if (request->onHidden) request->onHidden(id);
  });
}

void PublisherKit::HideBanner() {
  // Keeps onHidden to one report per shown banner.
  if (!bannerShowing_) return;
  bannerShowing_ = false;
  if (std::shared_ptr<AdRequest> request = requests_[static_cast<int>(AdFormat::Banner)]) {
    const std::string id = AdUnitId(AdFormat::Banner);
    Deliver([request, id] {
      if (request->onHidden) request->onHidden(id);
    });
  }
}

void PublisherKit::DestroyBanner() {
  // Hiding comes first because it needs the request to report the close; the queued callback holds
  // its own copy, so the reset does not lose it.
  HideBanner();
  requests_[static_cast<int>(AdFormat::Banner)].reset();
}

void PublisherKit::ShowCrossPromo() { Log::Info("publisher kit: no cross-promotion on this machine"); }

void PublisherKit::HideCrossPromo() {}

void PublisherKit::ShowReviewPrompt() {
  Log::Info("publisher kit: review prompt asked for (no store on this machine)");
}

// The local kit's debugger is its state in the log.
void PublisherKit::ShowDebugger() {
  Log::Info("publisher kit debugger: initialised ", initialized_ ? "yes" : "no", ", advertisements ",
            AdsModeName(mode_), ", rewarded ready ", IsReady(AdFormat::Rewarded) ? "yes" : "no",
            ", interstitial ready ", IsReady(AdFormat::Interstitial) ? "yes" : "no");
}

}  // namespace cacao
