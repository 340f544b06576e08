#include "game/core/GameReport.h"

#include <algorithm>

#include "engine/Engine.h"

namespace cacao {
namespace {
struct Entry {
  std::string name;
  GameReport::Provider provider;
  bool brief;
};
struct Entries {
  std::vector<Entry> all;
};
// The running engine's: the entries a scene added go with its engine, even when its world
// ends without callbacks and nobody removes them.
std::vector<Entry>& Providers() { return Engine::Current().run().Get<Entries>().all; }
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
