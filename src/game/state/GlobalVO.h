#pragma once
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// One global constant: its value and its name, which must be a GlobalNum name exactly.
struct GlobalVO {
  float Config = 0;
  std::string GlobalParamName;
  std::string NameCN;

  void Fields(JsonFields& f) { f("Config", Config)("GlobalParamName", GlobalParamName)("NameCN", NameCN); }
};

struct GlobalList {
  std::vector<GlobalVO> values;
  void Fields(JsonFields& f) { f("values", values); }
};

}  // namespace cacao
