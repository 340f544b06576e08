/*
 * Answers wall time from a replaceable source kept in a function-local static; while that source
 * is empty, as it is at first, std::time answers.
 */
#include "engine/time/SystemClock.h"

#include <ctime>
#include <utility>

namespace cacao {
namespace {
SystemClock::Source& CurrentSource() {
  static SystemClock::Source source;
  return source;
}
}  // namespace

std::int64_t SystemClock::WallSeconds() {
  if (const Source& source = CurrentSource()) return source();
  return static_cast<std::int64_t>(std::time(nullptr));
}

void SystemClock::SetWallSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace cacao
