#pragma once
#include <optional>

namespace cacao {

// Map lookups that answer "absent" for a missing key instead of inserting one.
class DicTool {
 public:
  template <class Map, class Key>
  static std::optional<typename Map::mapped_type> GetValue(const Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
  }
};

}  // namespace cacao
