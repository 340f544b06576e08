#pragma once
#include <string>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// One row of the panel table: a panel type and the resource path of its template.
struct UIInfo {
  std::string panelType;
  std::string path;
  void Fields(JsonFields& f) { f("panelType", panelType)("path", path); }
};

}  // namespace cacao
