#pragma once
#include <optional>
#include <string>

namespace cacao {

// A player of short visits (--sessions N:MINUTES:HOURS): N sessions of MINUTES of play each,
// the game closed for HOURS between one and the next.
struct SessionPlan {
  static constexpr int kMostSessions = 1000;
  static constexpr double kLongestSession = 24.0 * 60.0;  // minutes
  static constexpr double kLongestAway = 30.0 * 24.0;     // hours

  int count = 0;
  double minutes = 0.0;
  double hours = 0.0;

  // "28:20:12"; absent when a part is not a number or out of its range.
  static std::optional<SessionPlan> Parse(const std::string& text);

  double SessionSeconds() const { return minutes * 60.0; }
  double AwaySeconds() const { return hours * 3600.0; }
};

}  // namespace cacao
