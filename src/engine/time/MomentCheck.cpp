/*
 * Checks a moment against a floor fixed at compile time and a ceiling that moves with the caller's
 * clock; both ends count as plausible.
 */
#include "engine/time/MomentCheck.h"

#ifndef CACAO_BUILD_DAY
#error "CACAO_BUILD_DAY (UTC seconds of the build's day) comes from the build"
#endif

namespace cacao {

std::int64_t MomentCheck::BuildDay() { return static_cast<std::int64_t>(CACAO_BUILD_DAY); }

bool MomentCheck::Plausible(std::int64_t utcSeconds, std::int64_t deviceUtcSeconds) {
  return utcSeconds >= BuildDay() && utcSeconds <= deviceUtcSeconds + kAheadAllowance;
}

}  // namespace cacao
