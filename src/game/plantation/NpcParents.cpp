/*
 * Sends the office workers out once, when this object starts. Start reads all the waypoint groups
 * before the first spawn, so one bad group means no workers at all rather than part of the staff.
 * Each worker is then made from a template below this object and handed its own copy of a walk,
 * which NpcScript runs from there on.
 */
#include "game/plantation/NpcParents.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/World.h"
#include "game/core/PathGroup.h"
#include "game/plantation/NpcScript.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(NpcParents)

void NpcParents::Fields(JsonFields& f) { f("submitPoint", submitPoint); }

void NpcParents::Awake() { MonoSingleton::Awake(); }

// Workers count from 1 here, while Spawn counts from 0 and adds 1. A number other than 1 or 2
// gives the third walk.
const std::array<glm::vec3, NpcParents::kWaypoints>& NpcParents::NpcPath(int worker) const {
  return worker == 1 ? npcPath_1 : worker == 2 ? npcPath_2 : npcPath_3;
}

void NpcParents::Start() {
  if (!IsInstance()) return;
  if (!ReadPaths()) return;
  for (int i = 0; i < kWorkers; ++i) Spawn(i);
}

// Each worker's group ("Walk_0" to "Walk_2") holds exactly its three waypoints; a scene
// without them sends nobody out.
bool NpcParents::ReadPaths() {
  const Transform* groups = submitPoint ? &submitPoint->transform() : nullptr;
  std::array<glm::vec3, kWaypoints>* paths[kWorkers] = {&npcPath_1, &npcPath_2, &npcPath_3};
  const char* const names[kWorkers] = {"Walk_0", "Walk_1", "Walk_2"};
  std::vector<glm::vec3> points;
  for (int g = 0; g < kWorkers; ++g) {
    PathGroup::Read(groups, names[g], "NpcParents", points);
    // The targets are arrays of fixed size, so the count is checked before the copy: a longer
    // group would write past the end.
    if (points.size() != static_cast<std::size_t>(kWaypoints)) {
      Log::Error("NpcParents: waypoint group ", names[g], " needs exactly ", kWaypoints, " points");
      return false;
    }
    std::copy(points.begin(), points.end(), paths[g]->begin());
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
  // The worker stands at the start of its walk during the seconds before the first one begins.
  made->transform().SetPosition(waypoints.front());
  if (NpcScript* script = made->GetComponent<NpcScript>()) {
    script->Init(index, std::vector<glm::vec3>(waypoints.begin(), waypoints.end()));
  }
}

}  // namespace cacao
