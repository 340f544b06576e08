/*
 * Turns a count of seconds into a localized phrase: the units that matter pick a text pattern,
 * whose numbered marks are then filled.
 */
#include "game/timing/TimeText.h"

#include <string_view>

#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"

namespace cacao {
namespace {
// Replaces the first {0} and the first {1} only; a mark the pattern lacks is skipped, so a
// translation may order them freely.
std::string Fill(std::string_view pattern, const std::string& a, const std::string& b = {}) {
  std::string out(pattern);
  const auto put = [&](std::string_view mark, const std::string& value) {
    if (const auto at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), value);
  };
  put("{0}", a);
  put("{1}", b);
  return out;
}
}  // namespace

std::string TimeText::Duration(int seconds) {
  if (seconds < 0) seconds = 0;
  const LocalizationControl& words = LocalizationControl::Instance();
  // 7500 s gives 2 and 5; 3659 s gives 1 and 0, so it reads as hours alone and the 59 s are
  // dropped.
  const int hours = seconds / 3600, minutes = seconds % 3600 / 60;
  if (hours > 0 && minutes > 0) {
    return Fill(words.GetString(LocalizationIds::ui_time_hm), std::to_string(hours), std::to_string(minutes));
  }
  if (hours > 0) return Fill(words.GetString(LocalizationIds::ui_time_h), std::to_string(hours));
  if (minutes > 0) return Fill(words.GetString(LocalizationIds::ui_time_m), std::to_string(minutes));
  return Fill(words.GetString(LocalizationIds::ui_time_s), std::to_string(seconds));
}

}  // namespace cacao
