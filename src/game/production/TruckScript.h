#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/camera/TapTarget.h"
#include "game/core/MessageHandler.h"
#include "game/production/TruckStatus.h"

namespace cacao {

class Animator;
class ParticleBurst;

// One truck: it queues in the yard, is sent into a free loading bay, backs in, loads from
// that line's heap (or waits in the bay for the next box), drives out past the toll gate,
// where its goods are sold for coins, and rejoins the end of the queue. The truck boost and
// a tap speed it up; a tap only speeds its drives through the factory, not its queueing.
class TruckScript : public Component {
  CACAO_COMPONENT(TruckScript)
 public:
  Ref<Animator> anim;
  bool stopMove = true;
  glm::vec3 offsetValue{0.0f};
  Ref<GameObject> target;
  int pathIndex = 0;
  Ref<ParticleBurst> Par;
  Ref<GameObject> par_1;
  float basicSpeed = 0.0f;
  Tween tweens_1;
  float addSpeedTime = 0.0f;
  float addSpeedValue = 1.0f;

  static constexpr float kArriveDistance = 0.2f;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;

  TruckStatus status() const { return status_; }
  void SetStatus(TruckStatus s) { status_ = s; }

  void Init();
  void FindTruckWait();
  void FactoryWaitIndex(int index);
  void EnterFactory(int index);
  void Load_1() { Load(1); }
  void Load_2() { Load(2); }
  void Load_3() { Load(3); }
  // A box landed on the heap this truck waits at: load what the heap now holds.
  void LoadGoods(const MessageData* data);
  void CalCashAndEffect(float v);
  void OnClicked(GameObject* tapped);

  // What the truck carries between loading and its sale (0 otherwise).
  float cargo() const { return cargo_; }
  bool waitingForGoods() const { return waitingForGoods_; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void Load(int n);
  void StartLoading(float v);
  Coroutine Loading(float v);
  Coroutine WaitThenTakeSlot(int index);
  void DriveOut(float v);
  int SaleWaypoint(const std::vector<glm::vec3>& path, int saleIndex) const;
  Tween Drive(const std::vector<glm::vec3>& path, float speed, bool backwards);
  float PathSpeed() const;
  void ControlSpeed(float dt);
  void MoveFreely(float dt);
  void ShowSpeedEffect(bool shown);

  TruckStatus status_ = TruckStatus::OnWay;
  float cargo_ = 0.0f;
  bool waitingForGoods_ = false;
  TapTarget tap_;
  // The "Get_Goods_" handler, holding the truck weakly: the message center outlives worlds.
  MessageHandler goodsHandler_;
};

}  // namespace cacao
