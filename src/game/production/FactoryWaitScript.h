#pragma once
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/production/DockForklift.h"

namespace cacao {

class Animator;

// The factory's unloading dock: forklifts queue in two lanes and unload one at a time at
// one spot. When both lanes have forklifts waiting the lanes take turns; each unloading
// starts the factory line with 60 cocoa. Between unloadings the dock worker idles.
class FactoryWaitScript : public MonoSingleton<FactoryWaitScript> {
  CACAO_COMPONENT(FactoryWaitScript)
 public:
  std::vector<Ref<DockForklift>> curForklift_1;
  std::vector<Ref<DockForklift>> curForklift_2;
  int index = 1;
  Ref<Animator> anim;

  static constexpr int kCocoaPerUnloading = 60;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;

  // A forklift has reached the unloading spot.
  void Down();
  // The forklift of lane 1 / lane 2 that has just unloaded is back on its head slot.
  void Transport_1();
  void Transport_2();
  void WorkerAnim();

  bool unloading() const { return unloading_; }

  // Whether the head of `lane`, on its head slot, may drive to the unloading spot now: its
  // lane's turn, and fewer than one unloading's units waiting in the factory. A head turned
  // away for the factory's sake waits on its slot, in the queue the player sees, and is
  // called on as soon as the factory has room.
  bool MayUnload(int lane);
  // A head is on its slot, held back until the factory catches up.
  bool holdingForFactory() const { return held_; }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  Coroutine Unloading();
  Coroutine Production();
  void Transport(std::vector<Ref<DockForklift>>& done, std::vector<Ref<DockForklift>>& other, int otherLane);
  static void Reindex(std::vector<Ref<DockForklift>>& lane);
  static bool FactoryHasRoom();
  // The queue of the lane whose turn it is.
  std::vector<Ref<DockForklift>>& TurnLane() { return index == 2 ? curForklift_2 : curForklift_1; }
  bool unloading_ = false;
  bool held_ = false;
};

}  // namespace cacao
