/*
 * Swings the toll's two barrier arms up and down again with chained tweens, counting each opening
 * even when no fence is set.
 */
#include "game/production/TollScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/tween/Tweens.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TollScript)

namespace {
constexpr float kRiseTime = 0.8f;
constexpr float kStayUp = 2.0f;
constexpr float kFallTime = 1.2f;
}  // namespace

void TollScript::Fields(JsonFields& f) { f("comeFence", comeFence)("backFence", backFence); }

void TollScript::FenceUp(GameObject* fence, float angle) {
  if (!fence) return;
  Transform* arm = &fence->transform();
  // Drops a fall still pending from an earlier opening, which would otherwise lower the arm too
  // soon. Undisturbed, the fall starts at 2.8 s and ends at 4.0 s.
  Tweens::Kill(*arm);
  Tweens::Rotate(*arm, {0.0f, 0.0f, angle}, kRiseTime).OnComplete([arm] {
    Tweens::Rotate(*arm, {0.0f, 0.0f, 0.0f}, kFallTime).SetDelay(kStayUp);
  });
}

void TollScript::ComeFenceUp() {
  ++comeOpenings_;
  FenceUp(comeFence.get(), 90.0f);
}

void TollScript::BackFenceUp() {
  ++backOpenings_;
  FenceUp(backFence.get(), -90.0f);
}

}  // namespace cacao
