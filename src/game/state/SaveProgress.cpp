/*
 * Sums the values whose keys end in the level suffix and passes over the other numbers; an empty
 * map gives 0.
 */
#include "game/state/SaveProgress.h"

#include <string_view>

#include "game/state/StoreKeys.h"

namespace cacao {

double SaveProgress::Of(const std::map<std::string, double, std::less<>>& numbers) {
  double levels = 0.0;
  for (const auto& [key, value] : numbers) {
    if (std::string_view(key).ends_with(StoreKeys::LevelSuffix)) levels += value;
  }
  return levels;
}

}  // namespace cacao
