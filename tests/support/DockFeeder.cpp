#include "support/DockFeeder.h"

#include "engine/serialize/JsonFields.h"
#include "game/production/FactoryWaitScript.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(DockFeeder)

void DockFeeder::Fields(JsonFields& f) {
  f("lane", lane)("firstArrival", firstArrival)("interval", interval)("repeat", repeat);
}

void DockFeeder::Start() {
  if (firstArrival >= 0.0f) StartCoroutine(ArriveAfter(firstArrival));
}

Coroutine DockFeeder::ArriveAfter(float seconds) {
  co_await WaitForSeconds{seconds};
  Arrive();
}

void DockFeeder::Arrive() {
  FactoryWaitScript* dock = FactoryWaitScript::Instance.get();
  if (!dock || queued_) return;
  auto& queue = lane == 2 ? dock->curForklift_2 : dock->curForklift_1;
  queue.emplace_back(this);
  queued_ = true;
  UnloadIfMyTurn(static_cast<int>(queue.size()) - 1);
}

// At the head slot and on its lane's turn, a forklift drives onto the unloading spot.
void DockFeeder::UnloadIfMyTurn(int position) {
  FactoryWaitScript* dock = FactoryWaitScript::Instance.get();
  if (!dock || position != 0 || unloadingNow_ || dock->unloading() || !dock->MayUnload(lane)) return;
  unloadingNow_ = true;
  ++unloadings_;
  dock->Down();
}

void DockFeeder::FactoryWaitIndex(int index) { UnloadIfMyTurn(index); }

void DockFeeder::UnloadGoodsEnd() { StartCoroutine(BackOnHeadSlot()); }

// Reversing to the head slot takes a frame; then the dock lets the lane move up.
Coroutine DockFeeder::BackOnHeadSlot() {
  co_await WaitForNextFrame{};
  unloadingNow_ = false;
  if (FactoryWaitScript* dock = FactoryWaitScript::Instance.get()) {
    if (lane == 2)
      dock->Transport_2();
    else
      dock->Transport_1();
  }
}

void DockFeeder::EndFactory() {
  queued_ = false;
  if (repeat) StartCoroutine(ArriveAfter(interval));
}

}  // namespace cacao
