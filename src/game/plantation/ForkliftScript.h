#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/tween/Tween.h"
#include "game/camera/TapTarget.h"
#include "game/plantation/ModelSlots.h"
#include "game/production/DockForklift.h"
#include "game/state/Enums.h"

namespace cacao {

class FactoryWaitScript;
class SubmitPointScript;

// One forklift: drives to a free submit point of its lane, takes two farmer loads, drives
// its lane's way to the factory, queues at the dock, unloads when its lane's turn comes,
// backs out to the head of its queue and returns by the way back. Forklifts 0 to 3 are
// lane 1, 4 and up lane 2. Taps and the forklift boost speed up the drive in progress.
class ForkliftScript : public DockForklift {
  CACAO_COMPONENT(ForkliftScript)

 public:
  static constexpr int kLaneOneCount = 4;

  Ref<GameObject> boxPoint;
  TemplateRef fullBox;
  TemplateRef halfBox;
  TemplateRef emptyBox;
  Ref<GameObject> par_1;
  ForkliftState state = ForkliftState::moveBack;
  float maxCapacity = 2.0f;
  float curCapacity = 0.0f;
  int facIndex = -1;
  float basicSpeed = 0.0f;
  glm::vec3 offsetValue{0.0f};
  Ref<SubmitPointScript> submitPoint;
  Ref<GameObject> target;
  Tween tweens_1;
  std::vector<glm::vec3> movePath;
  std::vector<glm::vec3> backPath;
  int _id = 0;
  float addSpeedTime = 0.0f;
  float addSpeedValue = 1.0f;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;

  void Init(int id);
  // A farmer hands one load over.
  void GetCocoa();
  // Called by the dock: go to queue position `index`; unloading done; leave the dock.
  void FactoryWaitIndex(int index) override;
  void UnloadGoodsEnd() override;
  void EndFactory() override;
  void OnClicked(GameObject* tapped);

  int lane() const { return _id < kLaneOneCount ? 1 : 2; }
  // Units per second of a drive started now (before any time scale).
  float DriveSpeed() const;
  // Loads delivered to the dock since this forklift was made.
  int unloadings() const { return unloadings_; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void FindTarget();
  SubmitPointScript* FindSubmit();
  void SetMoveTarget(GameObject& t);
  void FullCocoa();
  void ClearCocoa();
  void FindFactoryWait();
  void UnloadGoods();
  void DownCocoa();
  void ArrivedAtTarget();
  Tween Drive(const std::vector<glm::vec3>& path, bool reversing = false);
  glm::vec3 LaneOffset() const;
  GameObject* DockSlot(FactoryWaitScript& dock, int index) const;
  static FactoryWaitScript* Dock();

  ModelSlots load_;
  TapTarget tap_;
  std::vector<glm::vec3> scratch_;  // the way of a single-target drive, reused
  int unloadings_ = 0;
};

}  // namespace cacao
