#pragma once

namespace cacao {
// The player-facing title, shared by the window, the headless report and the help text.
inline constexpr const char* kGameTitle = "Cacao Works";
}  // namespace cacao
