/*
 * Compares the factory's count of items in flight with the smoke each frame and switches only on a
 * difference, so Play() is not repeated while it emits; no factory counts as idle.
 */
#include "game/production/ChimneySmoke.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "game/production/FactoryScript.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(ChimneySmoke)

void ChimneySmoke::Update() {
  ParticleBurst* smoke = gameObject().GetComponent<ParticleBurst>();
  if (!smoke) return;
  const FactoryScript* factory = FactoryScript::Instance.get();
  const bool working = factory && factory->itemsInFlight() > 0;
  if (working && !smoke->isEmitting())
    smoke->Play();
  else if (!working && smoke->isEmitting())
    smoke->Stop();
}

}  // namespace cacao
