#include "game/core/GameReport.h"

#include <algorithm>

namespace cacao {
namespace {
struct Entry {
  std::string name;
  GameReport::Provider provider;
  bool brief;
};
std::vector<Entry>& Providers() {
  static std::vector<Entry> providers;
  return providers;
}
}  // namespace

void GameReport::AddProvider(std::string name, Provider provider, bool brief) {
  RemoveProvider(name);
  Providers().push_back({std::move(name), std::move(provider), brief});
}

void GameReport::RemoveProvider(const std::string& name) {
  std::erase_if(Providers(), [&](const Entry& e) { return e.name == name; });
}

GameReport::Figures GameReport::Collect(bool briefOnly) {
  Figures figures;
  for (const Entry& e : Providers()) {
    if (!briefOnly || e.brief) e.provider(figures);
  }
  return figures;
}

}  // namespace cacao
