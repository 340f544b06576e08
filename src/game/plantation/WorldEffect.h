#pragma once
#include "engine/scene/Ref.h"

namespace cacao {

class GameObject;
class ParticleSystem;

// The plantation's effects: particle bursts that are played and stopped (the picking
// sparkle), and effect objects shown exactly while a boost runs (speed trails), whose
// particles play while they are shown.
class WorldEffect {
 public:
  static void Play(const Ref<ParticleSystem>& effect);
  static void Stop(const Ref<ParticleSystem>& effect);
  // Shows or hides the object, touching it only when that changes something.
  static void Show(const Ref<GameObject>& effect, bool shown);
};

}  // namespace cacao
