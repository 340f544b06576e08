#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/state/Enums.h"

namespace cacao {

class Animator;
class UIImage;
class ParticleBurst;
class SubmitPointScript;
class TreeScript;

// One farmer: claims a tree of its field, walks to it, picks for a time set by the worker
// efficiency, carries the load to a submit point, waits until a forklift stands there,
// hands the load over and goes back to a tree. `state` names what the next FindTarget does.
class FarmerScript : public Component {
  CACAO_COMPONENT(FarmerScript)

 public:
  static constexpr int kFirstFieldFarmers = 8;  // farmers 0 to 7 work the first field
  static constexpr float kQueueDistance = 5.0f;
  static constexpr float kArriveDistance = 1.0f;

  Ref<Animator> anim;
  FarmerState state = FarmerState::findTree;
  bool isHaveCocoa = false;
  bool isMove = false;
  bool isPick = false;
  bool isWait = false;
  bool isWaitTree = false;
  bool isFirstWait = false;
  Ref<TreeScript> targetTree;
  Ref<SubmitPointScript> submitPoint;
  Ref<GameObject> target;
  int _id = 0;
  float offDis = 0.0f;
  float basicSpeed = 0.0f;
  bool stopMove = true;
  float pickTime = 0.0f;
  Ref<ParticleBurst> par;
  Ref<GameObject> pickCd;
  Ref<UIImage> pickCdImg;
  Ref<GameObject> par_1;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;

  void Init(int id);
  // A queued farmer becomes the first of its point and walks on to it.
  void GoFirstWait();
  // The seconds one pick takes at the current values.
  static float PickDuration();
  bool firstField() const { return _id < kFirstFieldFarmers; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void FindTarget();
  TreeScript* FindTree();
  TreeScript* Claim(TreeScript& tree);
  SubmitPointScript* FindSubmit();
  void SetMoveTarget(GameObject& t);
  void StartPick();
  void UpdatePickCDPos();
  void ChangeAnimState();
  void HandOver();
  void Picking();
  void Walk();
  void MakePickBadge();
  void HidePickBadge();

  int claimRipenings_ = 0;  // the tree's ripenings when this farmer claimed it
};

}  // namespace cacao
