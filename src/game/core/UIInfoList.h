#pragma once
#include <vector>

#include "game/core/UIInfo.h"

namespace cacao {

// The panel table "Doc/UITypeJson": {"UIList": [{"panelType": ..., "path": ...}, ...]}.
struct UIInfoList {
  std::vector<UIInfo> UIList;
  void Fields(JsonFields& f) { f("UIList", UIList); }
};

}  // namespace cacao
