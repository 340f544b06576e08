#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace cacao {

// The self-creating persistent form of the managers that must outlive every scene (sound,
// advertisements, the publisher's kit): the first read of Instance makes an empty object
// with the component; the component's creation step keeps itself as the one instance,
// names its object and keeps it across scene loads, or removes a second one at the end of
// the frame.
template <class T>
struct SelfCreating {
  // The live instance, or a new one on a new object.
  static T* Instance(Ref<T>& instance) {
    if (T* live = instance.get()) return live;
    GameObject* holder = World::Current().Create("New Game Object");
    T* made = holder->template AddComponent<T>();
    // Inside a scene build the creation step waits; the caller still gets its manager.
    if (!instance) instance = made;
    return made;
  }

  // The creation step's common part: false when `self` is a second one and goes.
  static bool Claim(Ref<T>& instance, T* self, std::string_view objectName) {
    if (instance && instance.get() != self) {
      World::Current().Destroy(&self->gameObject());
      return false;
    }
    self->gameObject().SetName(std::string(objectName));
    instance = self;
    World::Current().DontDestroyOnLoad(&self->gameObject());
    return true;
  }
};

}  // namespace cacao
