/*
 * Turns a tap on the office into its upgrade page, from subscribing in Start to unsubscribing in
 * OnDestroy.
 */
#include "game/plantation/OfficeScript.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/upgrades/UpgradePage.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(OfficeScript)

void OfficeScript::Fields(JsonFields& f) { f("target", target)("par", par); }

void OfficeScript::Start() {
  // Holding a Ref instead of a bare pointer makes a tap after the component's destruction do
  // nothing.
  tap_.Listen([self = Ref<OfficeScript>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
}

void OfficeScript::OnDestroy() { tap_.Remove(); }

void OfficeScript::OnClicked(GameObject* tapped) {
  if (tapped != &gameObject()) return;
  UpgradePage::OpenForArea("Office");
}

}  // namespace cacao
