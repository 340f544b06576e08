#pragma once
#include <optional>
#include <string_view>

namespace cacao {

// How the simulated player spends its coins.
enum class Strategy {
  Greedy,    // the open row whose level pays for itself soonest (by the chain model), else the cheapest
  Cheapest,  // the cheapest open row
  Idle,      // nothing: watches the world run
};

// The names of the command line (--strategy); kept here alone so the parser needs nothing else.
inline std::optional<Strategy> ParseStrategy(std::string_view text) {
  if (text == "greedy") return Strategy::Greedy;
  if (text == "cheapest") return Strategy::Cheapest;
  if (text == "idle") return Strategy::Idle;
  return std::nullopt;
}

inline const char* StrategyName(Strategy strategy) {
  switch (strategy) {
    case Strategy::Greedy:
      return "greedy";
    case Strategy::Cheapest:
      return "cheapest";
    case Strategy::Idle:
      return "idle";
  }
  return "?";
}

}  // namespace cacao
