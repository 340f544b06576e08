/*
 * Serves templates from its own cache first, then from the engine's loader, and instantiates them
 * into the component's world.
 */
#include "game/core/ResourcesMgr.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace cacao {

const Template* ResourcesMgr::LoadResource(std::string_view path, bool isCatch) {
  const std::string key(path);
  // A cached entry wins even when isCatch is false.
  if (auto it = ht.find(key); it != ht.end()) return &it->second;
  const Template* loaded = Resources::LoadTemplate(path);
  if (!loaded) {
    Log::Error(TypeName(), "/GetInstance()/TResource 提取的资源找不到，请检查。 path=", path);
    return nullptr;
  }
  // Map elements keep their address when the table rehashes, so pointers handed out earlier stay
  // valid as more paths are added.
  if (isCatch) return &ht.emplace(key, *loaded).first->second;
  return loaded;
}

GameObject* ResourcesMgr::LoadAsset(std::string_view path, bool isCatch) {
  const Template* source = LoadResource(path, isCatch);
  GameObject* copy = source ? gameObject().world().Instantiate(*source) : nullptr;
  if (!copy || !copy->alive()) {
    Log::Error(TypeName(), "/LoadAsset()/克隆资源不成功，请检查。 path=", path);
    return nullptr;
  }
  return copy;
}

}  // namespace cacao
