#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialize/JsonFields.h"

namespace cacao {

// One row of the sheet "Doc/DiamondShop": an item of the diamond shop, what it does (an effect
// DiamondShopModel knows), how much of it (seconds of double earnings, the share a sale is worth
// more by), its price in diamonds and how many a player may own (0: no limit).
struct DiamondShopVO {
  std::string id;
  std::string effect;
  double amount = 0.0;
  std::int32_t price = 0;
  std::int32_t cap = 0;

  void Fields(JsonFields& f) { f("id", id)("effect", effect)("amount", amount)("price", price)("cap", cap); }
};

struct DiamondShopList {
  std::vector<DiamondShopVO> items;
  void Fields(JsonFields& f) { f("items", items); }
};

}  // namespace cacao
