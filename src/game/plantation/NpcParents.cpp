#include "game/plantation/NpcParents.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/World.h"
#include "game/plantation/NpcScript.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(NpcParents)

void NpcParents::Fields(JsonFields& f) { f("submitPoint", submitPoint); }

void NpcParents::Awake() { MonoSingleton::Awake(); }

const std::array<glm::vec3, NpcParents::kWaypoints>& NpcParents::NpcPath(int worker) const {
  return worker == 1 ? npcPath_1 : worker == 2 ? npcPath_2 : npcPath_3;
}

void NpcParents::Start() {
  if (!IsInstance()) return;
  if (!ReadPaths()) return;
  for (int i = 0; i < kWorkers; ++i) Spawn(i);
}

// Each worker's group holds exactly its three waypoints; a scene without them sends nobody out.
bool NpcParents::ReadPaths() {
  GameObject* groups = submitPoint.get();
  if (!groups || groups->transform().childCount() < kWorkers) {
    Log::Error("NpcParents: submitPoint needs ", kWorkers, " waypoint groups");
    return false;
  }
  std::array<glm::vec3, kWaypoints>* paths[kWorkers] = {&npcPath_1, &npcPath_2, &npcPath_3};
  for (int g = 0; g < kWorkers; ++g) {
    const Transform* group = groups->transform().GetChild(g);
    if (!group || group->childCount() != kWaypoints) {
      Log::Error("NpcParents: waypoint group ", g, " needs exactly ", kWaypoints, " points");
      return false;
    }
    for (int k = 0; k < kWaypoints; ++k) (*paths[g])[static_cast<std::size_t>(k)] = group->GetChild(k)->position();
  }
  return true;
}

namespace {
constexpr const char* kNpcTemplate = "FBX/People/npc";
CACAO_REQUIRES_TEMPLATE(kNpcTemplate);
}  // namespace

void NpcParents::Spawn(int index) {
  const TemplateRef npc{kNpcTemplate};
  const Template* source = npc.get();
  if (!source) {
    Log::Error("NpcParents: no template ", kNpcTemplate);
    return;
  }
  const auto& waypoints = NpcPath(index + 1);
  GameObject* made = World::Current().Instantiate(*source, &transform());
  made->transform().SetPosition(waypoints.front());
  if (NpcScript* script = made->GetComponent<NpcScript>()) {
    script->Init(index, std::vector<glm::vec3>(waypoints.begin(), waypoints.end()));
  }
}

}  // namespace cacao
