#pragma once
#include <array>
#include <string_view>

namespace cacao {

// The three upgrade areas, as the area table, the stage keys and the upgrade page name them.
// A message names an area by its number in All: a message's payload holds a number, not a text.
struct AreaNames {
  static constexpr std::string_view Plantation = "Plantation";
  static constexpr std::string_view Production = "Production";
  static constexpr std::string_view Office = "Office";
  static constexpr std::array<std::string_view, 3> All = {Plantation, Production, Office};

  // The area's number in All; -1 for any other name.
  static constexpr int Number(std::string_view area) {
    for (std::size_t i = 0; i < All.size(); ++i) {
      if (All[i] == area) return static_cast<int>(i);
    }
    return -1;
  }
  // The name of the area numbered `number`; empty for any other number.
  static constexpr std::string_view Named(int number) {
    return number >= 0 && number < static_cast<int>(All.size()) ? All[static_cast<std::size_t>(number)]
                                                                : std::string_view();
  }
};

}  // namespace cacao
