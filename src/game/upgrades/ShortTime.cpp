#include "game/upgrades/ShortTime.h"

#include <cmath>
#include <cstdint>

#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"

namespace cacao {
namespace {
std::string Fill(const char* id, std::int64_t first, std::int64_t second) {
  std::string text(LocalizationControl::Instance().GetString(id));
  LocalizationText::ReplaceParams(text, {std::to_string(first), std::to_string(second)});
  return text;
}
}  // namespace

std::string ShortTime::Text(double seconds) {
  constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400, kMostDays = 999;
  if (!(seconds > 0.0)) seconds = 0.0;  // NaN too
  if (seconds >= static_cast<double>((kMostDays + 1) * kDay)) return Fill(LocalizationIds::time_days_more, kMostDays, 0);
  const auto s = static_cast<std::int64_t>(std::floor(seconds));
  if (s < kMinute) return Fill(LocalizationIds::time_seconds, s, 0);
  if (s < kHour) return Fill(LocalizationIds::time_minutes, s / kMinute, s % kMinute);
  if (s < kDay) return Fill(LocalizationIds::time_hours, s / kHour, s % kHour / kMinute);
  return Fill(LocalizationIds::time_days, s / kDay, s % kDay / kHour);
}

}  // namespace cacao
