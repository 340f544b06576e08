/*
 * Splits seconds into units through a chain of rising limits: the first one that fits picks the
 * localized pattern, and integer division drops the remainder. Text is Append on an empty string,
 * so both follow the same rules.
 */
#include "game/upgrades/ShortTime.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"

namespace cacao {
namespace {
// An int64 takes at most 20 characters, so 24 bytes hold it; to_chars writes no terminator, hence
// the explicit lengths.
void Fill(std::string& out, const char* id, std::int64_t first, std::int64_t second) {
  char a[24], b[24];
  const auto endA = std::to_chars(a, a + sizeof a, first).ptr;
  const auto endB = std::to_chars(b, b + sizeof b, second).ptr;
  LocalizationText::AppendWithParams(out, LocalizationControl::Instance().GetString(id),
                                     {std::string_view(a, static_cast<std::size_t>(endA - a)),
                                      std::string_view(b, static_cast<std::size_t>(endB - b))});
}
}  // namespace

std::string ShortTime::Text(double seconds) {
  std::string text;
  Append(text, seconds);
  return text;
}

void ShortTime::Append(std::string& out, double seconds) {
  constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400, kMostDays = 999;
  if (!(seconds > 0.0)) seconds = 0.0;  // NaN too
  // Must come before the cast below: infinity or a huge span does not fit an int64. The limit is
  // 1000 whole days.
  if (seconds >= static_cast<double>((kMostDays + 1) * kDay))
    return Fill(out, LocalizationIds::time_days_more, kMostDays, 0);
  const auto s = static_cast<std::int64_t>(std::floor(seconds));
  // A wait or payback shorter than a second is no "0s": nothing is that quick.
  if (s < 1) {
    out.append(LocalizationControl::Instance().GetString(LocalizationIds::time_under_second));
    return;
  }
  if (s < kMinute) return Fill(out, LocalizationIds::time_seconds, s, 0);
  if (s < kHour) return Fill(out, LocalizationIds::time_minutes, s / kMinute, s % kMinute);
  // 7500 s gives 7500 / 3600 = 2 hours and 300 / 60 = 5 minutes.
  if (s < kDay) return Fill(out, LocalizationIds::time_hours, s / kHour, s % kHour / kMinute);
  Fill(out, LocalizationIds::time_days, s / kDay, s % kDay / kHour);
}

}  // namespace cacao
