#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace cacao {

// Where game state shows a short tip to the player (not enough diamonds) before the tips
// page exists in this layer: the tips page installs its Show here when it starts and clears
// it when it goes. A tip is named by its localization id, which the page looks up in the
// player's language. Every tip is also logged, so a tip shown with no page is not lost.
class TipHook {
 public:
  using Shower = std::function<void(std::string_view id)>;

  static void Set(Shower shower);
  static void Clear();
  static void Show(std::string_view id);
};

}  // namespace cacao
