#pragma once
#include <string>

#include "game/state/DiamondShopModel.h"

namespace cacao {

// How a diamond-shop item reads in the player's language.
class DiamondShopText {
 public:
  static std::string Name(const DiamondShopModel::Item& item);
  // The description with the item's amount: the percent a sale gains, the minutes of double
  // earnings and the most they hold.
  static std::string Description(const DiamondShopModel::Item& item);
  // "Owned 3 / 10".
  static std::string Owned(int owned, int cap);
};

}  // namespace cacao
