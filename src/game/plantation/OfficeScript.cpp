/*
 * Ties the office building to the camera spots and the tap system: it registers its focus object
 * as the office spot and turns a tap on itself into a message asking for the office area.
 * OnDestroy undoes both registrations.
 */
#include "game/plantation/OfficeScript.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/camera/AreaSpots.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/state/AreaNames.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(OfficeScript)

void OfficeScript::Fields(JsonFields& f) { f("target", target)("par", par); }

void OfficeScript::Awake() {
  MonoSingleton::Awake();
  if (IsInstance()) AreaSpots::Place(AreaSpot::Office, target.get());
}

void OfficeScript::Start() {
  tap_.Listen([self = Ref<OfficeScript>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
}

void OfficeScript::OnDestroy() {
  tap_.Remove();
  AreaSpots::Clear(AreaSpot::Office, target.get());
}

void OfficeScript::OnClicked(GameObject* tapped) {
  // The listener is handed whichever object was tapped, so a tap on something else ends here.
  if (tapped != &gameObject()) return;
  MessageCenter::Instance().Send(MessageName::Open_Area, MessageData(AreaNames::Number(AreaNames::Office)));
}

}  // namespace cacao
