/*
 * Answers wall and boot time from a replaceable source when one is set, and from the operating
 * system otherwise; the sources are shared by the whole process.
 */
#include "engine/time/SystemClock.h"

#include <ctime>
#include <fstream>
#include <utility>

namespace cacao {
namespace {
SystemClock::Source& CurrentSource() {
  static SystemClock::Source source;
  return source;
}
SystemClock::BootSource& CurrentBootSource() {
  static SystemClock::BootSource source;
  return source;
}

std::optional<SystemClock::Boot> MachineBoot() {
#if defined(__linux__) && defined(CLOCK_BOOTTIME)
  // Read once, since the id stays the same until the machine restarts; an unreadable file leaves
  // it empty, which the check below turns into no boot time.
  static const std::string id = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string line;
    std::getline(in, line);
    return line;
  }();
  timespec now{};
  if (id.empty() || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  return SystemClock::Boot{id, static_cast<std::int64_t>(now.tv_sec)};
#else
  return std::nullopt;
#endif
}
}  // namespace

std::optional<SystemClock::Boot> SystemClock::BootTime() {
  // An installed source has the last word: when it returns nothing, the machine's clock is not
  // asked.
  if (const BootSource& source = CurrentBootSource()) return source();
  return MachineBoot();
}

void SystemClock::SetBootSource(BootSource source) { CurrentBootSource() = std::move(source); }

std::int64_t SystemClock::WallSeconds() {
  if (const Source& source = CurrentSource()) return source();
  return static_cast<std::int64_t>(std::time(nullptr));
}

void SystemClock::SetWallSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace cacao
