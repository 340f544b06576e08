#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "game/production/DockForklift.h"

namespace cacao {

// A stand-in forklift for the production tests, where the plantation's forklifts do not
// exist: it queues in its lane, unloads when the dock gives it its turn, leaves, and comes
// back `interval` seconds later, using only the dock's own operations (its lists, Down and
// Transport_1 / Transport_2), exactly as an arriving forklift does. It moves nothing.
class DockFeeder : public DockForklift {
  CACAO_COMPONENT(DockFeeder)
 public:
  int lane = 1;
  float firstArrival = 0.5f;
  float interval = 10.0f;  // seconds away between leaving and the next arrival
  bool repeat = true;

  void Fields(JsonFields& f) override;

  // Arrives at the dock now (joins the end of its lane).
  void Arrive();
  bool queued() const { return queued_; }
  int unloadings() const { return unloadings_; }

  void UnloadGoodsEnd() override;
  void EndFactory() override;
  void FactoryWaitIndex(int index) override;

 protected:
  void Start() override;

 private:
  Coroutine ArriveAfter(float seconds);
  Coroutine BackOnHeadSlot();
  void UnloadIfMyTurn(int position);
  bool queued_ = false;
  bool unloadingNow_ = false;
  int unloadings_ = 0;
};

}  // namespace cacao
