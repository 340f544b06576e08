/*
 * Uses a name's position in a growing list as its layer number. Entries are never removed or
 * reordered, so a number keeps its meaning for the whole run.
 */
#include "engine/scene/Layers.h"

#include <vector>

#include "engine/core/Log.h"

namespace cacao {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  auto& names = Names();
  // An empty name means Default and never takes up a slot.
  if (name.empty()) return 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  // Indices stop at 31, so Mask's shift stays within a 32-bit value.
  if (names.size() >= 32) {
    Log::Error("too many layers; \"", name, "\" uses Default");
    return 0;
  }
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

std::string Layers::LayerToName(int layer) {
  auto& names = Names();
  if (layer < 0 || layer >= static_cast<int>(names.size())) return "Default";
  return names[static_cast<std::size_t>(layer)];
}

}  // namespace cacao
