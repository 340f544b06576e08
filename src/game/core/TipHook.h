#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace cacao {

// Where game state shows a short tip to the player ("钻石不足") before the tips page exists
// in this layer: the tips page installs its Show here when it starts and clears it when it
// goes. Every tip is also logged, so a tip shown with no page is not lost.
class TipHook {
 public:
  using Shower = std::function<void(std::string_view text)>;

  static void Set(Shower shower);
  static void Clear();
  static void Show(std::string_view text);
};

}  // namespace cacao
