#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cacao {

// The figures a headless run prints: each subsystem that has something to tell (coins,
// sales, items made, levels) adds a provider; the runner collects them for its progress
// line and closing summary. The providers belong to the running engine.
class GameReport {
 public:
  using Figures = std::vector<std::pair<std::string, std::string>>;
  using Provider = std::function<void(Figures&)>;

  // `brief` providers also appear in the live progress line.
  static void AddProvider(std::string name, Provider provider, bool brief = false);
  static void RemoveProvider(const std::string& name);
  static Figures Collect(bool briefOnly = false);
};

}  // namespace cacao
