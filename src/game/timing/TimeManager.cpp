#include "game/timing/TimeManager.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/MomentCheck.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/services/PluginManager.h"
#include "game/services/StatisticsEvent.h"
#include "game/services/WorldTime.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/OfferRests.h"
#include "game/state/StoreKeys.h"
#include "game/state/Tally.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/GameTimer.h"
#include "game/timing/OfflinePage.h"
#include "game/timing/OfflinePending.h"
#include "game/tutorial/GuideGate.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TimeManager)

namespace {
constexpr float kSavePeriod = 3.0f;

// Today on the player's calendar, "2027-01-03".
std::string LocalDay() { return GameTimer::LocalClockText("%Y-%m-%d"); }

// Dates the session; the mark of the latest moment counted only ever moves forward, so a
// clock wound back and then forward again finds the stretch already counted.
void StoreNow() {
  SettingsStore& store = GameData::Store();
  const int now = static_cast<int>(GameTimer::From1970Timestamp());
  store.SetInt(StoreKeys::GameOnlineTime, now);
  if (store.GetInt(StoreKeys::OfflineCountedUntil, 0) < now) store.SetInt(StoreKeys::OfflineCountedUntil, now);
  // The boot clock beside the moment: how long the game is really closed, whatever the wall
  // clock is made to say meanwhile.
  if (const std::optional<SystemClock::Boot> boot = SystemClock::BootTime()) {
    if (!store.StringEquals(StoreKeys::OfflineBootId, boot->id)) store.SetString(StoreKeys::OfflineBootId, boot->id);
    if (boot->seconds <= std::numeric_limits<int>::max())
      store.SetInt(StoreKeys::OfflineBootSeconds, static_cast<int>(boot->seconds));
  }
}

// The seconds the machine's boot clock counted since the saved moment, when the machine has not
// been restarted since (the boot is the saved one); absent otherwise.
std::optional<std::int64_t> BootSecondsSinceSave(const SettingsStore& store) {
  const std::optional<SystemClock::Boot> boot = SystemClock::BootTime();
  if (!boot || boot->id.empty() || !store.StringEquals(StoreKeys::OfflineBootId, boot->id)) return std::nullopt;
  const int saved = store.GetInt(StoreKeys::OfflineBootSeconds, -1);
  if (saved < 0 || boot->seconds < saved) return std::nullopt;
  return boot->seconds - saved;
}

// Saves before kept the moment as local wall-clock seconds counted as if UTC: it becomes the
// UTC moment it named, once, in one save with the mark that says so.
void MomentsToUtc() {
  SettingsStore& store = GameData::Store();
  if (store.HasKey(StoreKeys::MomentsInUtc)) return;
  const std::int64_t wall = store.GetInt(StoreKeys::GameOnlineTime, 0);
  if (wall > 0) {
    // The offset at the moment itself (daylight saving then, not now). A local time the
    // autumn change shows twice is read as the earlier one: the time away is never less than
    // what passed.
    std::int64_t utc = wall - WorldTime::LocalOffset(wall - 86400);
    for (const std::int64_t offset : {WorldTime::LocalOffset(wall - 86400), WorldTime::LocalOffset(wall + 86400)}) {
      const std::int64_t candidate = wall - offset;
      if (candidate + WorldTime::LocalOffset(candidate) == wall && candidate < utc) utc = candidate;
    }
    if (utc > 0 && utc <= std::numeric_limits<int>::max())
      store.SetInt(StoreKeys::GameOnlineTime, static_cast<int>(utc));
  }
  store.SetInt(StoreKeys::MomentsInUtc, 1);
  GameData::SaveNow();
}

// One boost's countdown: ratio 2 while time is left (also on the step that takes it below
// 0), then 0 s and ratio 1.
void CountDown(float& time, float& ratio, float dt) {
  if (time <= 0.0f) {
    time = 0.0f;
    ratio = 1.0f;
  } else {
    time -= dt;
    ratio = 2.0f;
  }
}
}  // namespace

TimeManager::~TimeManager() { HearTheCar(false); }

void TimeManager::Awake() { HearTheCar(true); }

void TimeManager::OnDestroy() { HearTheCar(false); }

void TimeManager::HearTheCar(bool hear) {
  if (hear == hearsTheCar_) return;
  hearsTheCar_ = hear;
  MessageCenter& messages = MessageCenter::Instance();
  const auto change = [&](const char* key, const MessageHandler& handler) {
    if (hear)
      messages.Register(key, handler);
    else
      messages.Remove(key, handler);
  };
  change(MessageName::FreeCoinCar_Coming, MessageHandler::Of(this, &TimeManager::OnCarComing));
  change(MessageName::FreeCoinCar_Gone, MessageHandler::Of(this, &TimeManager::StartEventTimer));
  change(MessageName::FreeCoinCar_Tapped, MessageHandler::Of(this, &TimeManager::OnCarTapped));
}

void TimeManager::OnCarComing() { isEvent = false; }

void TimeManager::OnCarTapped() { FreeCoinPlane::Open(); }

void TimeManager::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (isBegin) {
    saveTimer = SaveTimer() + dt;
    if (saveTimer >= kSavePeriod) {
      StoreNow();
      Tally::Add(Tally::Count::SecondsPlayed, saveTimer);
      Tally::NoteDayPlayed(LocalDay());
      GameData::SaveNow();
      saveTimer = 0.0f;
    }
    SetEventTimer(EventTimer() + dt);
    if (eventTimer >= static_cast<double>(GloBalModel::Config(GlobalNum::ADCoins_CDTime)) && isEvent) {
      SendFreeCoinCar();
      isEvent = false;
      eventTimer = 0.0;
    }
  }
  OfferRests::CountDown(dt, [this](OfferRests::Offer offer) { OfferRested(offer); });
  CountDown(GameData::DoubleForkliftTime(), GameValue::ForkliftSpeedRatio, dt);
  CountDown(GameData::DoubleTruckTime(), GameValue::TruckSpeeRatio, dt);
  CountDown(GameData::DoubleWorkTime(), GameValue::WorkSpeeRatio, dt);
  const float earnings = GameData::DoubleEarningsTime();
  if (earnings <= 0.0f) {
    GameValue::EarningsRatio = 1.0f;
  } else {
    // Never stored below 0: a negative clock in the save means damage, not a boost that ended.
    GameData::CountDoubleEarningsTime(earnings > dt ? earnings - dt : 0.0f);
    GameValue::EarningsRatio = 2.0f;
  }
}

void TimeManager::InitTimer() {
  saveTimer = 0.0f;
  isEvent = true;
  // The first boosts come one after another from a quarter minute on, double earnings in the
  // fifth minute (offered at once, ten doubled minutes made the first stages half as long); an
  // offer still resting from the last game comes when its rest ends, if that is later.
  OfferRests::Load();
  using Offer = OfferRests::Offer;
  CloseDoubleSpeed(std::max(300.0f, OfferRests::Left(Offer::DoubleEarnings)));
  CloseTruckSpeed(std::max(35.0f, OfferRests::Left(Offer::TruckSpeed)));
  CloseForkliftSpeed(std::max(25.0f, OfferRests::Left(Offer::ForkliftSpeed)));
  CloseWorkSpeed(std::max(15.0f, OfferRests::Left(Offer::WorkerSpeed)));
  // The car's wait goes on from where the last game left it: a player of short sessions meets
  // it too, and a restart never brings it sooner. A save without the wait (a new one, or one
  // from before it was kept) waits the whole time; one whose car had come and not been taken
  // meets it again at once.
  const float carWait = GloBalModel::Config(GlobalNum::ADCoins_CDTime);
  if (!OfferRests::Kept(Offer::FreeCoinCar)) OfferRests::Rest(Offer::FreeCoinCar, carWait);
  SetEventTimer(std::max(0.0, static_cast<double>(carWait) - OfferRests::Left(Offer::FreeCoinCar)));
  MomentsToUtc();
  StatisticsEvent::SessionStarts();
  isBegin = true;
  const std::int64_t stored = GameData::Store().GetInt(StoreKeys::GameOnlineTime, 0);
  if (!GuideGate::TutorialOver() || stored == 0) return;
  // While a time server is being asked, its answer measures the time away, not the
  // machine's clock: the check waits for the fetch to end (however it ends).
  pendingStored_ = stored;
  pendingSince_ = Time::realtimeSinceStartup();
  Update();
}

void TimeManager::Update() {
  if (!pendingStored_ || PluginManager::Instance()->worldTime().fetching()) return;
  const std::int64_t stored = *pendingStored_;
  pendingStored_.reset();
  // The seconds played while waiting were paid by play; they are not paid again.
  CheckOffline(stored, static_cast<std::int64_t>(Time::realtimeSinceStartup() - pendingSince_));
}

void TimeManager::OnApplicationPause(bool pause) {
  if (!GuideGate::TutorialOver()) return;
  if (pause) {
    StoreNow();
    // Saved at once: a game killed in the background must still know when it left.
    GameData::SaveNow();
    StatisticsEvent::SessionEnds();
    return;
  }
  CheckOffline(GameData::Store().GetInt(StoreKeys::GameOnlineTime, 0));
}

void TimeManager::CheckOffline(std::int64_t stored, std::int64_t playedSince) {
  const std::int64_t now = GameTimer::From1970Timestamp();
  SettingsStore& store = GameData::Store();
  // Time already counted is not counted again: from the latest moment counted, when the clock
  // was wound back since. A mark more than a day past now is held to a day past it (a clock
  // once set far ahead costs at most a day, and winding it back never frees a stretch).
  std::int64_t mark = store.GetInt(StoreKeys::OfflineCountedUntil, 0);
  if (mark > now + MomentCheck::kAheadAllowance) {
    mark = now + MomentCheck::kAheadAllowance;
    if (mark <= std::numeric_limits<int>::max()) store.SetInt(StoreKeys::OfflineCountedUntil, static_cast<int>(mark));
  }
  const std::int64_t from = stored > 0 && mark > stored ? mark : stored;
  std::int64_t away = now - playedSince - from;
  const bool owed = OfflinePending::Load().has_value();
  // A moment before this game was built or more than a day past now (a damaged save, a time
  // server or a clock that said 1970 or 2037) is not a moment. The world clock is checked
  // against the machine's when a server answers; here it is the reference.
  const bool moments = MomentCheck::Plausible(stored, now) && now >= MomentCheck::BuildDay();
  if (!moments || away < 0) {
    // Nothing is paid, and the next time away counts from now, so winding the clock back and
    // forth never pays a stretch twice.
    Log::Warning("Offline: the saved moment ", stored, " cannot be right (now ", now, ", counted to ", mark,
                 "): the clock was moved or the save is damaged; nothing is paid, counting from now");
    StoreNow();
    GameData::SaveNow();
    if (owed) OpenOfflinePage(0);
    return;
  }
  // Without a time server's word the wall clock is the player's to move: on the same boot the
  // machine's boot clock says how long the game was really closed, and no more is paid (a clock
  // set a day ahead and back again, over and over, pays only the minutes that passed).
  if (!PluginManager::Instance()->worldTime().timeIsOK()) {
    if (const std::optional<std::int64_t> closed = BootSecondsSinceSave(store)) {
      const std::int64_t real = std::max<std::int64_t>(0, *closed - playedSince);
      if (away > real) {
        Log::Info("Offline: the clock says ", away, " s away, the machine's boot clock ", real, " s; ", real,
                  " s are counted");
        away = real;
      }
    }
  }
  if (!(GloBalModel::Config(GlobalNum::OfflineReward_MinTime) < static_cast<float>(away))) {
    if (owed) OpenOfflinePage(0);  // an earlier absence's pay not yet taken
    return;
  }
  const float maxTime = GloBalModel::Config(GlobalNum::OfflineReward_MaxTime);
  if (static_cast<float>(away) > maxTime) {
    Log::Info("Offline: ", away, " s away since the last save; ", static_cast<std::int64_t>(maxTime), " s are counted");
  }
  // Years ahead would not fit the page's count: the cap applies long before.
  const int value = away > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(away);
  // The pay is owed from this moment: it goes into the save with the moment it was measured
  // to, in one save, before the page opens.
  OfflinePending::Add(OfflineReward::For(value));
  StoreNow();
  GameData::SaveNow();
  OpenOfflinePage(value);
}

// One page at a time: a page still open (the player left it for the background) shows the sum.
void TimeManager::OpenOfflinePage(int away) {
  OfflinePage* page = nullptr;
  for (UIBase* panel : UIManager::Instance().OpenPanels()) {
    if (auto* open = dynamic_cast<OfflinePage*>(panel)) page = open;
  }
  if (!page) {
    GameObject* panel = UIManager::Instance().PushPanel(UIType::OfflinePage);
    if (!panel) return;
    page = panel->GetComponent<OfflinePage>();
  }
  if (page) page->InitValue(away);
}

void TimeManager::StartEventTimer() {
  SetEventTimer(0.0);
  isEvent = true;
  OfferRests::Rest(OfferRests::Offer::FreeCoinCar, GloBalModel::Config(GlobalNum::ADCoins_CDTime));
}

// An offer closed again rests from this closing (an earlier closing's rest is replaced).
void TimeManager::CloseWorkSpeed(float time) {
  GameData::isWorkSpeed() = false;
  OfferRests::Rest(OfferRests::Offer::WorkerSpeed, time);
}
void TimeManager::CloseForkliftSpeed(float time) {
  GameData::isForkliftSpeed() = false;
  OfferRests::Rest(OfferRests::Offer::ForkliftSpeed, time);
}
void TimeManager::CloseTruckSpeed(float time) {
  GameData::isTruckSpeed() = false;
  OfferRests::Rest(OfferRests::Offer::TruckSpeed, time);
}
void TimeManager::CloseDoubleSpeed(float time) {
  GameData::isDoubleEarnings() = false;
  OfferRests::Rest(OfferRests::Offer::DoubleEarnings, time);
}

namespace {
constexpr OfferRests::Offer kBoostOffers[] = {OfferRests::Offer::WorkerSpeed, OfferRests::Offer::ForkliftSpeed,
                                              OfferRests::Offer::TruckSpeed, OfferRests::Offer::DoubleEarnings};
}  // namespace

bool TimeManager::OffersResting() {
  for (OfferRests::Offer offer : kBoostOffers) {
    if (OfferRests::Left(offer) > 0.0f) return true;
  }
  return false;
}

bool TimeManager::EndOfferRests() {
  bool ended = false;
  for (OfferRests::Offer offer : kBoostOffers) {
    if (!(OfferRests::Left(offer) > 0.0f)) continue;
    OfferRests::Rest(offer, 0.0f);
    OfferRested(offer);
    ended = true;
  }
  return ended;
}

void TimeManager::OfferRested(OfferRests::Offer offer) {
  switch (offer) {
    case OfferRests::Offer::WorkerSpeed:
      ShowWorkSpeed();
      break;
    case OfferRests::Offer::ForkliftSpeed:
      ShowForkliftSpeed();
      break;
    case OfferRests::Offer::TruckSpeed:
      ShowTruckSpeed();
      break;
    case OfferRests::Offer::DoubleEarnings:
      ShowDoubleSpeed();
      break;
    default:
      break;  // an area's free level is offered by its rows, the car sent by the event timer
  }
}

void TimeManager::ShowWorkSpeed() { GameData::isWorkSpeed() = true; }
void TimeManager::ShowForkliftSpeed() { GameData::isForkliftSpeed() = true; }
void TimeManager::ShowTruckSpeed() { GameData::isTruckSpeed() = true; }
void TimeManager::ShowDoubleSpeed() { GameData::isDoubleEarnings() = true; }

// A scene without the car (a test's few objects) lets the cycle fire into nothing; it stays
// disarmed, as it does while a car is out.
void TimeManager::SendFreeCoinCar() {
  if (const auto& car = FreeCoinCarScript::Instance) car->MoveBegin();
}

}  // namespace cacao
