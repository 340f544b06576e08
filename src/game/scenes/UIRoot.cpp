#include "game/scenes/UIRoot.h"

#include "game/core/ObjectPoolMag.h"
#include "game/scenes/WorldHash.h"
#include "game/state/GameValue.h"
#include "game/state/StateReport.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(UIRoot)

void UIRoot::Awake() {
  GameValue::LoadValue();
  StateReport::Register();
  ObjectPoolMag::Instance().ClearPool();
  WorldHash::Register();
}

}  // namespace cacao
