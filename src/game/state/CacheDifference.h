#pragma once
#include <string>

namespace cacao {

// A cached figure that no longer matches what the save and the tables make of it: the value's
// name, the figure the game holds and the one recomputed.
struct CacheDifference {
  std::string value;
  std::string cached;
  std::string recomputed;
};

}  // namespace cacao
