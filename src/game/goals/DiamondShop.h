#pragma once
#include "game/state/DiamondShopModel.h"

namespace cacao {

// What the achievements' diamonds buy (the sheet "Doc/DiamondShop"): the end of the reward
// offers' rests, more double earnings, and a lasting bonus on every sale. A purchase pays
// through DataManager::ADDDiam, so too few diamonds show the tip "钻石不足" and change nothing;
// the effect and the payment go into the save in one commit, so a game killed at any moment
// has either both or neither.
class DiamondShop {
 public:
  using Item = DiamondShopModel::Item;

  // Whether buying `item` now would do anything: a sales bonus below its cap, double earnings
  // below their maximum, an offer still resting. An item that would add nothing is not sold.
  static bool Offered(const Item& item);
  // Buys `item`: false (nothing paid, nothing changed) when it is not offered or the diamonds
  // are too few (the tip shows).
  static bool Buy(const Item& item);

 private:
  static void Apply(const Item& item);
};

}  // namespace cacao
