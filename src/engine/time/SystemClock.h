#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

  // The machine's boot clock: seconds since it started, sleep included, which no setting of
  // the wall clock moves, named by the boot it counts (a restart of the machine starts it
  // again). Absent where the system has none (the browser).
  struct Boot {
    std::string id;
    std::int64_t seconds = 0;
  };
  using BootSource = std::function<std::optional<Boot>()>;
  static std::optional<Boot> BootTime();
  static void SetBootSource(BootSource source);
};

}  // namespace cacao
