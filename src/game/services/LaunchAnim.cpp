/*
 * Gives each child an endless scale tween on its first frame, each delayed a little more than the
 * one before, so the pulse travels along the children.
 */
#include "game/services/LaunchAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"
#include "engine/tween/Tweens.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(LaunchAnim)

void LaunchAnim::Fields(JsonFields& f) { f("period", period)("stagger", stagger)("smallest", smallest); }

void LaunchAnim::Start() {
  float delay = 0.0f;
  for (Transform* drop : transform().children()) {
    drop->SetLocalScale(glm::vec3(smallest));
    Tweens::Scale(*drop, 1.0f, period)
        .SetDelay(delay)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetRealTime();
    // With the default stagger, the first three children start at 0, 0.15 and 0.3 s.
    delay += stagger;
  }
}

}  // namespace cacao
