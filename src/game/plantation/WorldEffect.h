#pragma once
#include "engine/scene/Ref.h"

namespace cacao {

class GameObject;
class ParticleBurst;

// The plantation's effects: particle bursts that are played and stopped (the picking
// sparkle), and effect objects shown exactly while a boost runs (speed trails), whose
// particles play while they are shown.
class WorldEffect {
 public:
  static void Play(const Ref<ParticleBurst>& effect);
  static void Stop(const Ref<ParticleBurst>& effect);
  // Shows or hides the object, touching it only when that changes something.
  static void Show(const Ref<GameObject>& effect, bool shown);
};

}  // namespace cacao
