#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/core/PoolQueue.h"
#include "game/core/Singleton.h"

namespace cacao {

class GameObject;

// A name-keyed pool for effect objects (the coins of a reward burst): idle objects per
// name and, per name, the object that new ones are copied from, loaded once through
// ResourcesMgr. Lives for the process; the game scene empties it on entry.
class ObjectPoolMag : public Singleton<ObjectPoolMag> {
 public:
  // An idle object of that name, active; else a new copy of the name's template.
  // Null when the name loads nothing.
  GameObject* GetObj(std::string_view objName);
  // Puts the object aside, inactive, under its own name.
  void RecycleObj(GameObject* object);
  // Forgets every idle object and template; nothing is destroyed.
  void ClearPool();

 private:
  friend class Singleton<ObjectPoolMag>;
  ObjectPoolMag() = default;

  GameObject* TemplateOf(std::string_view objName);

  std::map<std::string, PoolQueue, std::less<>> pool;
  std::map<std::string, Ref<GameObject>, std::less<>> prefabs;
};

}  // namespace cacao
