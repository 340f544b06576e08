#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/core/MangeSingleton.h"

namespace cacao {

class GameObject;

// Loads object templates by resource path, keeping those asked to be cached, and makes
// copies of them. Lives on the persistent root, so its cache outlasts every scene.
class ResourcesMgr : public MangeSingleton<ResourcesMgr> {
  CACAO_COMPONENT(ResourcesMgr)

 public:
  // The template at `path`, or null (with an error line) when there is none.
  const Template* LoadResource(std::string_view path, bool isCatch);
  // A new copy of the template at `path` as a root of the active scene, or null.
  GameObject* LoadAsset(std::string_view path, bool isCatch);

 private:
  // Own copies: the engine's resource cache may be emptied (a new asset folder) while the
  // game runs, and what was cached here must stay valid.
  std::unordered_map<std::string, Template> ht;
};

}  // namespace cacao
