/*
 * Writes a number of seconds as compact text that starts at its largest non-zero unit.
 */
#include "game/timing/SwitchTime.h"

namespace cacao {

std::string SwitchTime::formatDateTime(std::int64_t time) {
  // Each remainder strips the larger units first: 93784 s gives "1D2h3min4s", and 3600 s gives
  // "1h0min0s".
  const std::int64_t days = time / 86400, hours = time % 86400 / 3600, minutes = time % 3600 / 60, seconds = time % 60;
  const std::string rest = std::to_string(minutes) + "min" + std::to_string(seconds) + "s";
  if (time >= 86400) return std::to_string(days) + "D" + std::to_string(hours) + "h" + rest;
  if (hours >= 1) return std::to_string(hours) + "h" + rest;
  if (minutes >= 1) return rest;
  return std::to_string(seconds) + "s";
}

}  // namespace cacao
