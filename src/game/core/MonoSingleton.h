#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace cacao {

// A scene component that exists once: the first one created registers itself as
// `Instance`, any later one while it lives takes its whole object out of the world at once,
// so a scene that is loaded twice never runs two factories. `Instance` is never cleared:
// it reads as absent once its component is destroyed, and the next one created takes over.
//
// A derived class with a creation step of its own runs this one first and stops when it
// lost:  void Awake() override { MonoSingleton::Awake(); if (!IsInstance()) return; ... }
template <class T>
class MonoSingleton : public Component {
 public:
  static inline Ref<T> Instance;

  // True while this component is the registered one.
  bool IsInstance() const { return Instance.get() == static_cast<const T*>(this); }

 protected:
  void Awake() override {
    if (Instance) {
      gameObject().world().DestroyImmediate(&gameObject());
      return;
    }
    Instance = Ref<T>(static_cast<T*>(this));
  }
};

}  // namespace cacao
