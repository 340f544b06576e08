#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace cacao {

// Where the folders below the tips page show a short tip to the player (not enough diamonds,
// the video is not ready): the game scene's entry installs the tips page's Show here. A tip is
// named by its localization id (TipIds), which is looked up in the player's language. Every
// tip is also logged, so a tip shown with no page is not lost.
class TipHook {
 public:
  using Shower = std::function<void(std::string_view id)>;

  static void Set(Shower shower);
  static void Clear();
  static void Show(std::string_view id);
};

}  // namespace cacao
