#pragma once
#include <array>
#include <string_view>

namespace cacao {

// How long each reward offer still rests before it comes back, in seconds of play (game time:
// a pause or an advertisement stops it). A speed boost or double earnings rest after their page
// closes; an area's rows rest after one of them held the free-upgrade mark; the free-coin car
// rests from the moment it has driven off until its next drive in. The rests are kept
// in the save (written with the clock's 3-second save), so leaving the game and coming back
// brings no offer back sooner than playing on would.
class OfferRests {
 public:
  enum class Offer {
    WorkerSpeed,
    ForkliftSpeed,
    TruckSpeed,
    DoubleEarnings,
    FreeUpgradePlantation,
    FreeUpgradeProduction,
    FreeUpgradeOffice,
    FreeCoinCar,
    Count
  };

  // The rests as the save holds them (a game scene starts); a damaged value reads as none.
  static void Load();
  // Whether the save holds a rest for `offer` at all (a save from before it was kept has none).
  static bool Kept(Offer offer);
  // Seconds `offer` still rests (0: it may come).
  static float Left(Offer offer);
  // `offer` rests `seconds` from now (stored with the next save).
  static void Rest(Offer offer, float seconds);
  // The clock's fixed step: every rest runs down by `seconds`; each offer whose rest ends in
  // this step is handed to `ended`.
  template <class Ended>
  static void CountDown(float seconds, Ended&& ended) {
    const double step = seconds;
    Seconds& left = Lefts();
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (left[i] <= 0.0) continue;
      left[i] = left[i] > step ? left[i] - step : 0.0;
      Store(static_cast<Offer>(i));
      if (left[i] <= 0.0) ended(static_cast<Offer>(i));
    }
  }

  // The area's free-upgrade offer: whether a row of `area` may take the mark now, and the
  // mark taken (the area rests FreeUpgrade_CDTime). An unknown area never rests.
  static bool FreeUpgradeDue(std::string_view area);
  static void FreeUpgradeGiven(std::string_view area);

 private:
  // In double precision: an hour's rest counted down in single-precision fixed steps drifts by
  // seconds.
  using Seconds = std::array<double, static_cast<std::size_t>(Offer::Count)>;
  // The running engine's rests, as the game scene's start loaded them from the save.
  static Seconds& Lefts();
  static void Store(Offer offer);
  static int FreeUpgradeOf(std::string_view area);
};

}  // namespace cacao
