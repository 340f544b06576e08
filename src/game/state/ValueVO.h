#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// One row of a value sheet: one level of one upgradeable quantity. A member the row lacks
// keeps its default (0, or an empty text for the two localization keys).
struct ValueVO {
  float Cost = 0;   // coins to go from this level to the next
  std::string Des;  // localization key of the description
  std::int32_t ID = 0;
  std::int32_t Level = 0;  // the lookup key
  std::int32_t Map = 0;
  std::string Name;        // localization key of the title
  std::int32_t Stage = 0;  // the area stage this level belongs to
  float Value = 0;         // the game value at this level
  std::int32_t StageMaxLevel = 0;
  std::int32_t ADCoinEnable = 0;  // 1: the cost counts for the free-coin offer

  void Fields(JsonFields& f) {
    f("Cost", Cost)("Des", Des)("ID", ID)("Level", Level)("Map", Map)("Name", Name)("Stage", Stage)("Value", Value)(
        "StageMaxLevel", StageMaxLevel)("ADCoinEnable", ADCoinEnable);
  }
};

// The parsed form of a sheet: {"values": [rows]}.
struct ValueList {
  std::vector<ValueVO> values;
  void Fields(JsonFields& f) { f("values", values); }
};

}  // namespace cacao
