/*
 * Replaces the engine's wall and boot clocks with the readings taken at construction plus the
 * whole seconds played and closed since.
 */
#include "app/SessionClock.h"

#include <cmath>

namespace cacao {

SessionClock::SessionClock() : wall0_(SystemClock::WallSeconds()), boot0_(SystemClock::BootTime()) {
  const auto passed = [this] { return static_cast<std::int64_t>(std::floor(elapsed())); };
  SystemClock::SetWallSource([this, passed] { return wall0_ + passed(); });
  SystemClock::SetBootSource([this, passed]() -> std::optional<SystemClock::Boot> {
    if (!boot0_) return std::nullopt;
    return SystemClock::Boot{boot0_->id, boot0_->seconds + passed()};
  });
}

SessionClock::~SessionClock() {
  SystemClock::SetWallSource({});
  SystemClock::SetBootSource({});
}

void SessionClock::Played(double seconds) { played_ = seconds; }

void SessionClock::Closed(double seconds) {
  // Played sets a total, not a step, so it is folded in here: 1200 s played and 3600 s closed move
  // the start by 4800.
  startedAt_ += played_ + seconds;
  played_ = 0.0;
}

}  // namespace cacao
