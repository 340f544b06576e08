#pragma once
#include <string>

namespace cacao {

// A stretch of time as the player reads it, in the current language: "10 h", "2 h 5 min",
// "7 min", "40 s" (the largest two units that matter).
struct TimeText {
  static std::string Duration(int seconds);
};

}  // namespace cacao
