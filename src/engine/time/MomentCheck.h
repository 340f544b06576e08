#pragma once
#include <cstdint>

namespace cacao {

// Whether a date (UTC seconds since 1970) can be a real moment of this game: not before the
// day the game was built (no save or time server of this game can be older), and not more
// than a day past the machine's clock (a day covers any zone and a clock a few hours off). A
// time server answering 1970 or 2037, or a saved moment written under such a clock, fails.
class MomentCheck {
 public:
  static constexpr std::int64_t kAheadAllowance = 86400;
  // 00:00 UTC of the day this game was built.
  static std::int64_t BuildDay();
  static bool Plausible(std::int64_t utcSeconds, std::int64_t deviceUtcSeconds);
};

}  // namespace cacao
