#pragma once
#include <string_view>

#include "game/core/Singleton.h"

namespace cacao {

class RectTransform;
class Transform;

// The diamond fly-in (five diamonds from a rectangle to the diamond counter, started when
// diamonds are granted from a button) and a burst of falling coins at a world point.
class AnimManager : public Singleton<AnimManager> {
 public:
  static constexpr const char* kDiamondTemplate = "Prefab/Diam";
  static constexpr int kDiamonds = 5;
  static constexpr int kBurstCoins = 20;

  // Five diamonds from `rect` to the counter named "diaRect".
  void DiaFly(RectTransform& rect);
  // Twenty pooled coins of `itemPath` thrown up at `par`; each goes back to its pool once
  // it has fallen away.
  void CoinBoom(Transform& par, std::string_view itemPath);

  // Makes the diamond grants of DataManager fly from their button.
  static void InstallDiamondFly();

 private:
  friend class Singleton<AnimManager>;
  AnimManager() = default;
};

}  // namespace cacao
