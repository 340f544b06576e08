/*
 * Drives effects through Refs, skipping those that are unset or destroyed.
 */
#include "game/plantation/WorldEffect.h"

#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

namespace cacao {

void WorldEffect::Play(const Ref<ParticleBurst>& effect) {
  if (ParticleBurst* particles = effect.get()) particles->Play();
}

void WorldEffect::Stop(const Ref<ParticleBurst>& effect) {
  if (ParticleBurst* particles = effect.get()) particles->Stop();
}

void WorldEffect::Show(const Ref<GameObject>& effect, bool shown) {
  GameObject* object = effect.get();
  // Callers may repeat the same request freely: without a change of state the particles are not
  // restarted.
  if (!object || object->activeSelf() == shown) return;
  object->SetActive(shown);
  // Played only after the object has been activated.
  if (ParticleBurst* particles = object->GetComponent<ParticleBurst>(); particles && shown) particles->Play();
}

}  // namespace cacao
