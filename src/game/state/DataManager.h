#pragma once
#include <functional>

#include "game/core/Singleton.h"

namespace cacao {

class RectTransform;

// Spends and grants diamonds.
class DataManager : public Singleton<DataManager> {
 public:
  using DiamondFly = std::function<void(RectTransform& from)>;

  DataManager() = default;

  // Changes the balance by addValue unless it would go below 0 (then the tip "钻石不足",
  // tip_not_enough_diamonds, and false); on success every "ADDDiam" listener hears of it.
  bool ADDDiam(int addValue);
  // The same; a grant first flies diamonds from `rect` to the balance.
  bool ADDDiam(int addValue, RectTransform& rect);

  // The fly-in effect lives with the reward effects, which install it here when they start.
  static void SetDiamondFly(DiamondFly fly);

  bool RoleRed = false;

 private:
  bool Change(int addValue, RectTransform* rect);
};

}  // namespace cacao
