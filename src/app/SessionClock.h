#pragma once
#include <cstdint>
#include <optional>

#include "engine/time/SystemClock.h"

namespace cacao {

// The clocks a player of short sessions lives by: the machine's wall clock and its boot clock
// follow the game while it runs and move on together while it is closed, as a phone's do
// overnight. Both move, so the game's check of unverified time away against the boot clock
// sees the hours pass and the offline page pays them. Installed as the engine's clock sources
// for as long as it lives; the machine's clocks come back after.
class SessionClock {
 public:
  SessionClock();  // from the machine's clocks as they are now
  ~SessionClock();
  SessionClock(const SessionClock&) = delete;
  SessionClock& operator=(const SessionClock&) = delete;

  // The running game has played `seconds` since it started: the clocks stand there.
  void Played(double seconds);
  // The game is closed for `seconds`: the next start counts its time from there.
  void Closed(double seconds);
  // Seconds since the clocks were taken over: now, and when the running game started.
  double elapsed() const { return startedAt_ + played_; }
  double startedAt() const { return startedAt_; }

 private:
  std::int64_t wall0_ = 0;
  std::optional<SystemClock::Boot> boot0_;
  double startedAt_ = 0.0;  // the running game's start, in seconds since the clocks were taken over
  double played_ = 0.0;
};

}  // namespace cacao
