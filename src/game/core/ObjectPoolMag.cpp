#include "game/core/ObjectPoolMag.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/ResourcesMgr.h"

namespace cacao {

GameObject* ObjectPoolMag::GetObj(std::string_view objName) {
  if (auto it = pool.find(objName); it != pool.end()) {
    if (GameObject* idle = it->second.PopFront()) {
      idle->SetActive(true);
      return idle;
    }
  }
  GameObject* source = TemplateOf(objName);
  if (!source) return nullptr;
  GameObject* copy = source->world().Instantiate(*source);
  if (!copy) return nullptr;
  copy->SetName(std::string(objName));
  copy->SetActive(true);
  return copy;
}

// The template is itself a copy in the scene. It is kept inactive, so it neither shows
// nor runs (a coin template left active would fly off on its own); copies are woken when
// they are handed out. A scene change takes it away, and the next call loads it again.
GameObject* ObjectPoolMag::TemplateOf(std::string_view objName) {
  auto it = prefabs.find(objName);
  if (it != prefabs.end() && it->second) return it->second.get();
  GameObject* loaded = ResourcesMgr::Instance().LoadAsset(objName, false);
  if (!loaded) return nullptr;
  loaded->SetActive(false);
  prefabs.insert_or_assign(std::string(objName), Ref<GameObject>(loaded));
  return loaded;
}

void ObjectPoolMag::RecycleObj(GameObject* object) {
  if (!object || !object->alive()) return;
  object->SetActive(false);
  auto it = pool.find(object->name());
  if (it == pool.end()) it = pool.try_emplace(object->name()).first;
  it->second.PushBack(object);
}

void ObjectPoolMag::ClearPool() {
  pool.clear();
  prefabs.clear();
}

}  // namespace cacao
