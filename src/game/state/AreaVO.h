#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// One row of the area table: a value sheet shown as one upgrade row on an area's page.
struct AreaVO {
  std::string Area;  // "Plantation", "Production" or "Office"
  std::int32_t ID = 0;
  std::string NameCN;  // designer's label
  std::string SheetName;
  std::int32_t UnlockStage = 0;
  std::int32_t Percentage = 0;  // 1: the value is shown as a percentage

  void Fields(JsonFields& f) {
    f("Area", Area)("ID", ID)("NameCN", NameCN)("SheetName", SheetName)("UnlockStage", UnlockStage)("Percentage",
                                                                                                    Percentage);
  }
};

struct AreaList {
  std::vector<AreaVO> areas;
  void Fields(JsonFields& f) { f("areas", areas); }
};

}  // namespace cacao
