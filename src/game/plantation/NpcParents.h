#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

// The office staff's parent: when it starts it reads the three workers' walks from the
// waypoint groups below `submitPoint` and sends one worker out on each.
class NpcParents : public MonoSingleton<NpcParents> {
  CACAO_COMPONENT(NpcParents)

 public:
  static constexpr int kWorkers = 3;
  static constexpr int kWaypoints = 3;

  Ref<GameObject> submitPoint;  // children 0, 1, 2: one worker's waypoints each, in order
  std::array<glm::vec3, kWaypoints> npcPath_1{}, npcPath_2{}, npcPath_3{};

  void Fields(JsonFields& f) override;
  const std::array<glm::vec3, kWaypoints>& NpcPath(int worker) const;  // worker 1 to 3

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool ReadPaths();
  void Spawn(int index);
};

}  // namespace cacao
