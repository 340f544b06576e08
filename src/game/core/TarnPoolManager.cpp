#include "game/core/TarnPoolManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TarnPoolManager)

void TarnPoolManager::Fields(JsonFields& f) { f("isSingleton", isSingleton); }

void TarnPoolManager::Awake() {
  // Idle copies wait in the queues; their order under this object means nothing.
  transform().SetKeepsChildOrder(false);
  if (!isSingleton) return;
  if (Instance) {
    Log::Error("此场景已经有一个单例了");
    return;
  }
  Instance = Ref<TarnPoolManager>(this);
}

// The copies themselves go with this object; only the lists are ours to drop.
void TarnPoolManager::OnDestroy() { _pool.clear(); }

PoolQueue& TarnPoolManager::PoolOf(std::string_view name) {
  auto it = _pool.find(name);
  if (it == _pool.end()) it = _pool.try_emplace(std::string(name)).first;
  return it->second;
}

// ---- holders ---------------------------------------------------------------------------

void TarnPoolManager::InitGameObject(int size) {
  PoolQueue& pool = PoolOf(kHolderPool);
  pool.DropDead();
  if (size <= 0 || pool.LiveCount() >= static_cast<std::size_t>(size)) return;
  World& world = gameObject().world();
  for (int i = 0; i < size; ++i) {
    GameObject* holder = world.Create(std::string(kHolderPool), &transform());
    holder->SetActive(false);
    pool.PushBack(holder);
  }
}

GameObject* TarnPoolManager::GetGameObject() {
  PoolQueue& pool = PoolOf(kHolderPool);
  GameObject* holder = pool.PopFront();
  if (!holder) {
    InitGameObject(kRefill);
    holder = pool.PopFront();
  }
  if (holder) holder->SetActive(true);
  return holder;
}

void TarnPoolManager::GameObjectBackToPool(GameObject* holder) { BackToPool(kHolderPool, holder); }

// ---- template copies -------------------------------------------------------------------

// An existing pool with fewer than `size` copies grows by `size`, not up to `size`: the
// factory asks for five more whenever a pool runs dry.
void TarnPoolManager::Fill(std::string_view name, const Template& source, int size) {
  PoolQueue& pool = PoolOf(name);
  pool.DropDead();
  if (size <= 0 || pool.LiveCount() >= static_cast<std::size_t>(size)) return;
  World& world = gameObject().world();
  for (int i = 0; i < size; ++i) {
    GameObject* copy = world.Instantiate(source, &transform());
    if (!copy || !copy->alive()) continue;
    copy->SetActive(false);
    if (copy->name() != name) copy->SetName(std::string(name));
    pool.PushBack(copy);
  }
}

void TarnPoolManager::Init(const Template* source, int size) {
  if (source) Fill(source->name(), *source, size);
}

void TarnPoolManager::Init(std::string_view resourcePath, int size) {
  Init(Resources::LoadTemplate(resourcePath), size);
}

GameObject* TarnPoolManager::Take(std::string_view name, const Template* source, int createCount) {
  if (!source && !Contains(name)) return nullptr;
  PoolQueue& pool = PoolOf(name);
  GameObject* copy = pool.PopFront();
  // The first refill uses the caller's count, every further one five, so even a count of
  // 0 ends with copies.
  int count = createCount;
  while (!copy && source) {
    Fill(name, *source, count);
    copy = pool.PopFront();
    if (!copy && count == kRefill) {
      Log::Error("TarnPoolManager: template ", source->path(), " gives no copies");
      break;
    }
    count = kRefill;
  }
  if (copy) copy->SetActive(true);
  return copy;
}

GameObject* TarnPoolManager::Get(const Template* source, int createCount) {
  if (!source) return nullptr;
  return Take(source->name(), source, createCount);
}

GameObject* TarnPoolManager::Get(std::string_view name) { return Take(name, nullptr, 0); }

GameObject* TarnPoolManager::Get(std::string_view name, const Template* source, int createCount) {
  return Take(name, source, createCount);
}

// ---- taking back -----------------------------------------------------------------------

void TarnPoolManager::Park(GameObject& object, std::string_view name) {
  object.transform().SetParent(&transform());
  object.SetActive(false);
  // Renaming only when needed keeps a warm return off the heap.
  if (object.name() != name) object.SetName(std::string(name));
}

// The pool's own object, or one it hangs under, cannot be put away inside the pool.
bool TarnPoolManager::CanTake(const GameObject* object) const {
  if (!object || !object->alive()) return false;
  if (!transform().IsChildOf(object->transform())) return true;
  Log::Error("TarnPoolManager: cannot pool ", object->name(), ", the pool hangs under it");
  return false;
}

void TarnPoolManager::BackToPool(std::string_view name, GameObject* object) {
  if (!CanTake(object)) return;
  // An idle copy moved to another pool leaves its old one: it answers to its new name only.
  if (object->name() != name) {
    if (auto old = _pool.find(object->name()); old != _pool.end()) old->second.Remove(object);
  }
  Park(*object, name);
  PoolQueue& pool = PoolOf(name);
  if (!pool.Contains(object)) pool.PushBack(object);
}

void TarnPoolManager::BackToPool(GameObject* object) {
  if (object && object->alive()) BackToPool(object->name(), object);
}

void TarnPoolManager::BackToPool(GameObject* object, float delay) {
  if (!object || !object->alive()) return;
  // The wait is this component's step sequence, and a switched-off object runs none.
  if (!gameObject().activeInHierarchy()) {
    Log::Error("TarnPoolManager: switched off, cannot return ", object->name(), " later");
    return;
  }
  StartCoroutine(ReturnLater(Ref<GameObject>(object), delay));
}

Coroutine TarnPoolManager::ReturnLater(Ref<GameObject> object, float delay) {
  co_await WaitForSeconds{delay};
  if (GameObject* still = object.get()) BackToPool(still);
}

void TarnPoolManager::BackToPoolFromParent(GameObject* parent) {
  if (!parent || !parent->alive()) return;
  // Collected first: returning a descendant moves it out from under `parent`. The shared
  // list is used from `start` on, so a return that triggers another such call is safe.
  const std::size_t start = descendants_.size();
  auto collect = [this](auto& self, const Transform& at) -> void {
    for (Transform* child : at.children()) {
      descendants_.emplace_back(&child->gameObject());
      self(self, *child);
    }
  };
  collect(collect, parent->transform());
  for (std::size_t i = start; i < descendants_.size(); ++i) {
    if (GameObject* d = descendants_[i].get()) BackToPool(d);
  }
  descendants_.resize(start);
}

// ---- the whole pool --------------------------------------------------------------------

bool TarnPoolManager::Contains(std::string_view name) const { return _pool.find(name) != _pool.end(); }

std::size_t TarnPoolManager::IdleCount(std::string_view name) const {
  auto it = _pool.find(name);
  return it == _pool.end() ? 0 : it->second.LiveCount();
}

void TarnPoolManager::Clear() {
  World& world = gameObject().world();
  for (auto& [name, pool] : _pool) {
    pool.ForEachLive([&world](GameObject& copy) { world.Destroy(&copy); });
    pool.Clear();
  }
}

}  // namespace cacao
