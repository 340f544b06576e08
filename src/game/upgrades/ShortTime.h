#pragma once
#include <string>

namespace cacao {

// A span of time as the rows print it, in the player's language: the two largest units,
// cut toward zero ("45s", "3m 20s", "2h 5m", "3d 4h"); under a second "< 1 s", past 999 days
// "999d+".
class ShortTime {
 public:
  static std::string Text(double seconds);
  // The same appended to `out`, making no copies beyond it (rows redraw it on every sale).
  static void Append(std::string& out, double seconds);
};

}  // namespace cacao
