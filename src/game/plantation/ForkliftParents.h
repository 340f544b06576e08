#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

// The forklifts' parent: reads the two lanes' authored ways to and from the factory,
// makes `NumberOfFroklifts` forklifts beside their submit points when it starts and more
// when that number is bought. Its children are the forklifts only.
class ForkliftParents : public MonoSingleton<ForkliftParents> {
  CACAO_COMPONENT(ForkliftParents)

 public:
  static constexpr float kScale = 0.7f;
  static constexpr float kBesidePoint = 10.0f;
  static inline const glm::vec3 kAddedStart{25.0f, 0.0f, 0.0f};

  // [0] lane 1's approach to the unloading spot, [1] the spot, [2] lane 2's approach.
  std::vector<Ref<GameObject>> unloadPoint;
  Ref<GameObject> movePoint;  // groups "Lane_1" and "Lane_2": each lane's waypoints to the factory
  Ref<GameObject> backPoint;  // the same for the ways back
  std::vector<glm::vec3> move_1Path, move_2Path, back_1Path, back_2Path;

  void Fields(JsonFields& f) override;
  // Forklifts until there are NumberOfFroklifts.
  void AddEntity();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ReadPaths();
  GameObject* Make();
  int reaction_ = 0;
};

}  // namespace cacao
