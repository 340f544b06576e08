/*
 * Converts between the ads modes and their names; both switches of spelling must stay in step. The
 * match is exact, so "Off" or an empty text gives nullopt.
 */
#include "game/services/AdsMode.h"

namespace cacao {

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
  if (text == "off") return AdsMode::Off;
  if (text == "local") return AdsMode::Local;
  if (text == "never-ready") return AdsMode::NeverReady;
  if (text == "fail") return AdsMode::Fail;
  return std::nullopt;
}

std::string_view AdsModeName(AdsMode mode) {
  switch (mode) {
    case AdsMode::Off:
      return "off";
    case AdsMode::Local:
      return "local";
    case AdsMode::NeverReady:
      return "never-ready";
    case AdsMode::Fail:
      return "fail";
  }
  // Reached only by a value outside the enumerators.
  return "off";
}

}  // namespace cacao
