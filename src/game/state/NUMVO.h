#pragma once
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// The unit suffix of one power of one thousand; row 1 is 10^3, row 2 10^6, …
struct NUMVO {
  std::string Unit;
  void Fields(JsonFields& f) { f("Unit", Unit); }
};

struct NUMVOList {
  std::vector<NUMVO> NUM;
  void Fields(JsonFields& f) { f("NUM", NUM); }
};

}  // namespace cacao
