/*
 * Keeps one factory per class name, filled by registrars during static initialisation and looked
 * up when a component is made by name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>

namespace cacao {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
  // Built on the first call, since registrars in other source files may run before this file's own
  // statics.
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string name, Factory factory) {
  // A repeated name replaces the earlier factory.
  Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = Factories().find(name);
  if (it == Factories().end()) return nullptr;
  return it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

}  // namespace cacao
