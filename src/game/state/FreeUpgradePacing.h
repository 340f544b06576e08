#pragma once
#include <array>
#include <string_view>

namespace cacao {

// How often an area's page may offer one of its rows free for a video. The mark goes to a row
// whose bought level leaves the player short of the next one; left to that alone it would come
// after nearly every purchase and a player taking every video would buy twice as fast. After
// each mark the area waits FreeUpgrade_CDTime seconds of play (game time: a pause or an
// advertisement stops it) before a row may hold it again. The waits live in memory, as the
// boosts do, and start over with each game scene.
class FreeUpgradePacing {
 public:
  // Whether a row of `area` may take the mark now (an unknown area never waits).
  static bool Due(std::string_view area);
  // A row of `area` took the mark: the area waits from now.
  static void Given(std::string_view area);
  // The clock's fixed step: every wait runs down by `seconds`.
  static void CountDown(float seconds);
  // Seconds `area` still waits (0 when due).
  static float Wait(std::string_view area);
  // A game scene starts: nothing waits.
  static void Reset();

 private:
  static int AreaIndex(std::string_view area);
  static inline std::array<float, 3> waits_{};
};

}  // namespace cacao
