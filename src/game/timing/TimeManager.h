#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/ComponentRegistry.h"
#include "game/core/MangeSingleton.h"
#include "game/state/OfferRests.h"

namespace cacao {

// The game's clock keeper, on the persistent root. Every fixed step it counts the speed
// boosts and the double earnings down and sets their ratios; once the game scene has
// started it writes the world time under "GameOnlineTime" every 3 s (so a kill costs the
// player at most 3 s of time away) and sends the free-coin car out on its cycle. At the
// start and on every return from the background it offers the pay of the time away.
//
// Time away is measured once and paid once: its pay goes into the save as owed, together
// with the stored moment rewritten to now, before the offline page opens; it stays owed (and
// is offered at every start) until the player takes it. A moment in the future (a clock set back) pays nothing and
// counts from now, and a clock moved far ahead pays no more than OfflineReward_MaxTime.
//
// The free-coin car tells it of its visits by message ("FreeCoinCarComing", "FreeCoinCarGone",
// "FreeCoinCarTapped"): the cycle waits while the car is out, starts again when it has left,
// and a tap on the waiting car opens the offer.
class TimeManager : public MangeSingleton<TimeManager> {
  CACAO_COMPONENT(TimeManager)

 public:
  // A world torn down whole calls no OnDestroy: the car's messages are let go here too.
  ~TimeManager() override;

  bool isBegin = false;
  bool isEvent = false;
  float saveTimer = 0.0f;
  // Counted in double precision: a twenty-minute cycle summed in single-precision fixed steps
  // drifts by seconds.
  double eventTimer = 0.0;

  // A game scene starts: the save and free-coin timers, the offers' schedule, the offline check.
  void InitTimer();
  // The free-coin car has driven back out: its cycle starts again.
  void StartEventTimer();
  // Hide an offer now and show it again `time` seconds of game time later (the rest is kept in
  // the save, so a new start does not bring it back sooner).
  void CloseWorkSpeed(float time);
  void CloseForkliftSpeed(float time);
  void CloseTruckSpeed(float time);
  void CloseDoubleSpeed(float time);
  // The boost offers and double earnings whose rest has not run out (the diamond shop ends them).
  static bool OffersResting();
  // Every one of them still resting is offered again now, as when its rest runs out; the rests
  // are stored with the caller's save. False when none was resting.
  bool EndOfferRests();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void OnApplicationPause(bool pause) override;

 private:
  float SaveTimer() const { return saveTimer; }
  double EventTimer() const { return eventTimer; }
  void SetEventTimer(double value) { eventTimer = value; }

  // An offer's rest ended: its button shows again.
  void OfferRested(OfferRests::Offer offer);
  void ShowWorkSpeed();
  void ShowForkliftSpeed();
  void ShowTruckSpeed();
  void ShowDoubleSpeed();

  // Measures the time away from the stored moment to now (less `playedSince`, seconds
  // already played since the moment was read) and opens the offline page when it is long
  // enough; a stored moment that cannot be right is mended and pays nothing.
  void CheckOffline(std::int64_t stored, std::int64_t playedSince = 0);
  // Opens the offline page (or refreshes the open one) for what the save holds as owed.
  void OpenOfflinePage(int away);
  // The free-coin car's drive in.
  void SendFreeCoinCar();
  // The car's messages: it drives in (the cycle is disarmed until it has left), it was tapped.
  void OnCarComing();
  void OnCarTapped();
  void HearTheCar(bool hear);

  bool hearsTheCar_ = false;

  // The start's check, waiting for the world-time fetch: the stored moment as read then,
  // and the real time it was read at.
  std::optional<std::int64_t> pendingStored_;
  float pendingSince_ = 0.0f;
};

}  // namespace cacao
