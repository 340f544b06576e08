/*
 * Launches groups of diamonds and coins; each piece then runs its own animation, set off by
 * InitItem.
 */
#include "game/production/AnimManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "game/core/ObjectPoolMag.h"
#include "game/core/ResourcesMgr.h"
#include "game/production/CoinAnim.h"
#include "game/production/DiamAnim.h"
#include "game/state/DataManager.h"

namespace cacao {

void AnimManager::DiaFly(RectTransform& rect) {
  const Template* diamond = ResourcesMgr::Instance().LoadResource(kDiamondTemplate, true);
  if (!diamond) return;
  for (int i = 0; i < kDiamonds; ++i) {
    // The copy starts as a child of the button's rectangle; InitItem moves it under the counter.
    GameObject* copy = rect.gameObject().world().Instantiate(*diamond, &rect);
    if (DiamAnim* anim = copy ? copy->GetComponent<DiamAnim>() : nullptr) anim->InitItem(rect);
  }
}

void AnimManager::CoinBoom(Transform& par, std::string_view itemPath) {
  for (int i = 0; i < kBurstCoins; ++i) {
    GameObject* coin = ObjectPoolMag::Instance().GetObj(itemPath);
    // A pooled coin still carries its last flight, so InitItem has to reset it before it moves
    // again.
    if (CoinAnim* anim = coin ? coin->GetComponent<CoinAnim>() : nullptr) anim->InitItem(par);
  }
}

void AnimManager::InstallDiamondFly() {
  // The instance is looked up at each grant, not captured here.
  DataManager::SetDiamondFly([](RectTransform& from) { Instance().DiaFly(from); });
}

}  // namespace cacao
