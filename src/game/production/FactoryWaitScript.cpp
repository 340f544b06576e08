#include "game/production/FactoryWaitScript.h"

#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneFields.h"
#include "game/production/FactoryScript.h"
#include "game/production/ProductionReport.h"
#include "game/state/FactoryLinePace.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(FactoryWaitScript)

namespace {
constexpr float kFirstIdle = 3.0f;
constexpr float kIdleEvery = 5.0f;
constexpr float kUnloadTime = 2.0f;
constexpr float kProductionDelay = FactoryLinePace::kDockDelay;
constexpr int kProductionFrames = 30;
const char* const kIdleTriggers[6] = {"Idle_1", "Idle_2", "Idle_3", "Idle_4", "Idle_5", "Idle_6"};
}  // namespace

void FactoryWaitScript::Fields(JsonFields& f) { f("index", index)("anim", anim); }

const MethodTable* FactoryWaitScript::Methods() const {
  static const MethodTable table = MethodTable::Of<FactoryWaitScript>({{"WorkerAnim", &FactoryWaitScript::WorkerAnim}});
  return &table;
}

void FactoryWaitScript::Awake() { MonoSingleton::Awake(); }

void FactoryWaitScript::Start() {
  curForklift_1.clear();
  curForklift_2.clear();
  index = 1;
  held_ = false;
  InvokeRepeating("WorkerAnim", kFirstIdle, kIdleEvery);
}

// The factory line has a fixed pace: more forklifts than it can take would pile cocoa up
// inside without end, so they queue at the dock instead. Two steps can fall behind: the
// carrier (the chocolate's way sets its pace) and, with one line, the packers (a pack takes as
// long as a holder, which brings two). Neither may have a whole unloading waiting before it.
bool FactoryWaitScript::FactoryHasRoom() {
  const FactoryScript* factory = FactoryScript::Instance.get();
  return !factory || (factory->unitsWaiting() < FactoryLinePace::kUnitsPerUnloading &&
                      factory->chocolatesWaiting() < FactoryLinePace::kPacksPerUnloading);
}

// The lanes take turns only while both have forklifts at the dock: a turn held by a lane with
// nobody there passes to the lane whose head has arrived, or the dock would stand idle (and the
// factory with it) until that lane's next forklift came round.
bool FactoryWaitScript::MayUnload(int lane) {
  if (lane != index && TurnLane().empty()) index = lane;
  if (lane != index) return false;
  held_ = !FactoryHasRoom();
  return !held_;
}

// A head held for the factory drives its zero-length way to its own slot again and, there,
// asks once more.
void FactoryWaitScript::FixedUpdate() {
  if (!held_ || !FactoryHasRoom()) return;
  held_ = false;
  std::vector<Ref<DockForklift>>& lane = TurnLane();
  if (lane.empty()) return;
  if (DockForklift* head = lane.front().get()) head->FactoryWaitIndex(0);
}

// One of the five idle moves, drawn from [1, 6).
void FactoryWaitScript::WorkerAnim() {
  if (Animator* worker = anim.get()) worker->SetTrigger(kIdleTriggers[Random::Range(1, 6) - 1]);
}

void FactoryWaitScript::Down() {
  if (Animator* worker = anim.get()) {
    for (const char* trigger : kIdleTriggers) worker->ResetTrigger(trigger);
  }
  CancelInvoke();
  if (Animator* worker = anim.get()) worker->Play("down");
  // The load is the factory's from here: a restart during the unloading keeps its goods.
  if (FactoryScript* factory = FactoryScript::Instance.get()) factory->AcceptUnloading();
  StartCoroutine(Unloading());
}

Coroutine FactoryWaitScript::Unloading() {
  unloading_ = true;
  ++ProductionReport::Current().unloadings;
  StartCoroutine(Production());
  co_await WaitForSeconds{kUnloadTime};
  std::vector<Ref<DockForklift>>& lane = TurnLane();
  unloading_ = false;
  if (!lane.empty()) {
    if (DockForklift* head = lane.front().get()) head->UnloadGoodsEnd();
  }
  InvokeRepeating("WorkerAnim", kFirstIdle, kIdleEvery);
}

// Two cocoa per frame for 30 frames: at any frame rate an unloading starts exactly 60.
Coroutine FactoryWaitScript::Production() {
  co_await WaitForSeconds{kProductionDelay};
  for (int frame = 0; frame < kProductionFrames; ++frame) {
    if (FactoryScript* factory = FactoryScript::Instance.get()) {
      factory->BornCocoa();
      factory->BornCocoa();
    }
    co_await WaitForNextFrame{};
  }
}

void FactoryWaitScript::Reindex(std::vector<Ref<DockForklift>>& lane) {
  for (std::size_t i = 0; i < lane.size(); ++i) {
    if (DockForklift* forklift = lane[i].get()) forklift->FactoryWaitIndex(static_cast<int>(i));
  }
}

// The turn passes to the other lane when it has a forklift waiting; the other lane moves
// up before the lane that has just unloaded.
void FactoryWaitScript::Transport(std::vector<Ref<DockForklift>>& done, std::vector<Ref<DockForklift>>& other,
                                  int otherLane) {
  if (done.empty()) return;
  Ref<DockForklift> head = done.front();
  done.erase(done.begin());
  if (DockForklift* leaving = head.get()) leaving->EndFactory();
  if (!other.empty()) {
    index = otherLane;
    Reindex(other);
  }
  Reindex(done);
}

void FactoryWaitScript::Transport_1() { Transport(curForklift_1, curForklift_2, 2); }

void FactoryWaitScript::Transport_2() { Transport(curForklift_2, curForklift_1, 1); }

}  // namespace cacao
