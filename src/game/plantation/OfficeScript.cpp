#include "game/plantation/OfficeScript.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/camera/CameraController.h"
#include "game/core/UpgradePageHook.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(OfficeScript)

void OfficeScript::Fields(JsonFields& f) { f("target", target)("par", par); }

void OfficeScript::Start() {
  tap_.Listen([self = Ref<OfficeScript>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
}

void OfficeScript::OnDestroy() { tap_.Remove(); }

void OfficeScript::OnClicked(GameObject* tapped) {
  if (tapped != &gameObject()) return;
  if (CameraController* rig = CameraController::Instance()) {
    const glm::vec3 focus = target ? target->transform().position() : transform().position();
    rig->Focus(focus, kFocusSize, kFocusOffset, nullptr, kFocusTime);
  }
  UpgradePageHook::Open("Office");
}

}  // namespace cacao
