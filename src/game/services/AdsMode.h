#pragma once
#include <optional>
#include <string_view>

namespace cacao {

// How the local publisher kit serves advertisements: not at all; as the sponsored-break
// card; never ready (every request answers "not ready"); or failing every show.
enum class AdsMode { Off, Local, NeverReady, Fail };

// "off", "local", "never-ready", "fail"; absent for anything else.
std::optional<AdsMode> ParseAdsMode(std::string_view text);
std::string_view AdsModeName(AdsMode mode);

}  // namespace cacao
