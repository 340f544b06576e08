#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace cacao {

class Animator;

// One office worker: stands about with a random idle move every 5 s and, every 30 s from
// 10 s on, walks its short path (from where it stands back to the first waypoint and on to
// the last, where it stays). The staff only bring the office to life: nothing is saved and
// nothing of the economy depends on them.
class NpcScript : public Component {
  CACAO_COMPONENT(NpcScript)

 public:
  static constexpr float kFirstIdle = 3.0f;
  static constexpr float kIdleEvery = 5.0f;
  static constexpr float kFirstWalk = 10.0f;
  static constexpr float kWalkEvery = 30.0f;
  static constexpr float kWalkSpeed = 3.0f;
  static constexpr int kPathResolution = 10;

  Ref<Animator> anim;  // "isMove" and the triggers "idle_1" to "idle_3"
  bool isMove = false;
  std::vector<glm::vec3> path;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;

  // `index` is the worker's number among the staff; the walk is the same for all.
  void Init(int index, const std::vector<glm::vec3>& vectors);
  void WorkerAnim();
  void StartMove();

 private:
  void Move();

  Tween walk_;
};

}  // namespace cacao
