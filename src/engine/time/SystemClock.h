#pragma once
#include <cstdint>
#include <functional>

namespace cacao {

// The machine's wall clock: seconds since 1970-01-01 UTC. The game reads it only to date
// the moment it starts (the time away since the last run is measured from it); while the
// game runs, every clock follows the frames' real time. The source is the system clock;
// a test that plays "quit, wait an hour, start again" puts its own clock in its place.
class SystemClock {
 public:
  using Source = std::function<std::int64_t()>;
  static std::int64_t WallSeconds();
  // An empty source puts the system clock back.
  static void SetWallSource(Source source);
};

}  // namespace cacao
