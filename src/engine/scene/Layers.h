#pragma once
#include <string>
#include <string_view>

namespace cacao {

// Named layers of scene objects (taps ray-cast against some, the free-coin car has its
// own "FreeCoin"). Layer 0 is "Default"; other names get numbers as they are first used,
// up to 32 in all.
class Layers {
 public:
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static unsigned Mask(std::string_view name) { return 1u << NameToLayer(name); }
};

}  // namespace cacao
