#pragma once
#include <functional>
#include <string_view>

namespace cacao {

// Where a tap on a building opens its area's upgrade page ("Plantation", "Production",
// "Office") before the panel stack exists in this layer: the upgrade page installs its
// opener here when the panels come up. Every request is logged, so a tap with no page is
// still seen in the log.
class UpgradePageHook {
 public:
  using Opener = std::function<void(std::string_view area)>;

  static void Set(Opener opener);
  static void Clear();
  static void Open(std::string_view area);
};

}  // namespace cacao
