#include "game/plantation/WorldEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace cacao {

void WorldEffect::Play(const Ref<ParticleSystem>& effect) {
  if (ParticleSystem* particles = effect.get()) particles->Play();
}

void WorldEffect::Stop(const Ref<ParticleSystem>& effect) {
  if (ParticleSystem* particles = effect.get()) particles->Stop();
}

void WorldEffect::Show(const Ref<GameObject>& effect, bool shown) {
  GameObject* object = effect.get();
  if (!object || object->activeSelf() == shown) return;
  object->SetActive(shown);
  if (ParticleSystem* particles = object->GetComponent<ParticleSystem>(); particles && shown) particles->Play();
}

}  // namespace cacao
