#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/core/PoolQueue.h"

namespace cacao {

class GameObject;
class Template;

// The factory line's pool: deactivated copies of object templates, kept under this
// component's own object and handed out again, so cocoa, fruit, chocolate, packs, boxes
// and their empty holders are not made and destroyed every few frames. Pools are keyed by
// name: a template's copies live in the pool of the template's name, empty holders in
// "GameObject". Every idle copy is inactive, a child of this object and bears its pool's
// name. Copies are made five at a time when a pool runs dry. Taking and returning cost the
// same with ten or ten thousand copies idle: each copy carries the mark of the queue it waits
// in, and this object's children are a shelf whose order does not matter.
class TarnPoolManager : public Component {
  CACAO_COMPONENT(TarnPoolManager)

 public:
  static inline Ref<TarnPoolManager> Instance;
  static constexpr std::string_view kHolderPool = "GameObject";
  static constexpr int kRefill = 5;

  bool isSingleton = false;  // set in the scene: register this one as Instance

  void Fields(JsonFields& f) override;

  // Empty holders.
  void InitGameObject(int size);
  GameObject* GetGameObject();
  void GameObjectBackToPool(GameObject* holder);

  // Copies of templates.
  void Init(const Template* source, int size);
  void Init(std::string_view resourcePath, int size);
  GameObject* Get(const Template* source, int createCount);
  GameObject* Get(std::string_view name);
  GameObject* Get(std::string_view name, const Template* source, int createCount);

  // Taking back. A copy already idle in its pool is not added twice.
  void BackToPool(GameObject* object);
  void BackToPool(std::string_view name, GameObject* object);
  // After `delay` seconds of game time; nothing happens if the object is gone by then.
  void BackToPool(GameObject* object, float delay);
  // Every descendant of `parent` at any depth, inactive ones too, but not `parent` itself.
  void BackToPoolFromParent(GameObject* parent);

  bool Contains(std::string_view name) const;
  // Idle live copies in the pool of that name (0 for an unknown name).
  std::size_t IdleCount(std::string_view name) const;
  // Destroys every idle copy and empties all pools.
  void Clear();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool CanTake(const GameObject* object) const;
  PoolQueue& PoolOf(std::string_view name);
  // Grows the pool `name` by `size` copies of `source` unless it already holds `size`.
  void Fill(std::string_view name, const Template& source, int size);
  GameObject* Take(std::string_view name, const Template* source, int createCount);
  void Park(GameObject& object, std::string_view name);
  Coroutine ReturnLater(Ref<GameObject> object, float delay);

  std::map<std::string, PoolQueue, std::less<>> _pool;
  std::vector<Ref<GameObject>> descendants_;  // reused by BackToPoolFromParent
};

}  // namespace cacao
