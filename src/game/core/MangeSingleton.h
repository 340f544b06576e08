#pragma once
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace cacao {

// A component on the one persistent root object "MonoSingletionRoot", made on the first
// read of Instance() and kept across scene loads (the clocks and the resource cache must
// not restart with the game scene). Every T shares the root because it is found by name.
template <class T>
class MangeSingleton : public Component {
 public:
  static constexpr std::string_view MonoSingletionName = "MonoSingletionRoot";

  static T& Instance() {
    if (!MonoSingletionRoot) MonoSingletionRoot = Ref<GameObject>(FindOrMakeRoot());
    if (!instance) {
      T* own = MonoSingletionRoot->template GetComponent<T>();
      instance = Ref<T>(own ? own : MonoSingletionRoot->template AddComponent<T>());
    }
    return *instance;
  }

 private:
  static GameObject* FindOrMakeRoot() {
    World& world = World::Current();
    if (GameObject* found = world.Find(MonoSingletionName)) return found;
    GameObject* root = world.Create(std::string(MonoSingletionName));
    world.DontDestroyOnLoad(root);
    return root;
  }

  static inline Ref<GameObject> MonoSingletionRoot;
  static inline Ref<T> instance;
};

}  // namespace cacao
