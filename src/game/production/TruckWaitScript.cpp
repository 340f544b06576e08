#include "game/production/TruckWaitScript.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/production/TollScript.h"
#include "game/production/TruckScript.h"
#include "game/state/GameValue.h"
#include "game/state/TruckBayPace.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TruckWaitScript)

namespace {
struct PathSpan {
  int first;
  int count;
};
constexpr PathSpan kEnterFac{0, 8};
constexpr PathSpan kEnter{8, 5};
constexpr PathSpan kBox{13, 10};
constexpr PathSpan kBack{23, 4};
}  // namespace

void TruckWaitScript::Fields(JsonFields& f) { f("toll", toll)("pathPoint", pathPoint); }

void TruckWaitScript::Awake() { MonoSingleton::Awake(); }

void TruckWaitScript::Start() {
  trucks.clear();
  waitCount = {false, false, false};
  FillPaths();
  MeasureBays();
}

void TruckWaitScript::OnDestroy() { TruckBayPace::wayIntoBay = {}; }

// From the head of the queue (slot 0) along the bay's way in and back into the bay.
void TruckWaitScript::MeasureBays() const {
  const GameObject* slot = Slot(0);
  const glm::vec3 head = slot ? slot->transform().position() : transform().position();
  for (int b = 1; b <= 3; ++b) {
    float way = 0.0f;
    glm::vec3 from = head;
    for (const std::vector<glm::vec3>* path : {&EnterFacPath(b), &EnterPath(b)}) {
      for (const glm::vec3& point : *path) {
        way += glm::length(point - from);
        from = point;
      }
    }
    TruckBayPace::wayIntoBay[static_cast<std::size_t>(b - 1)] = EnterPath(b).empty() ? 0.0f : way;
  }
}

void TruckWaitScript::FillPaths() {
  GameObject* parent = pathPoint.get();
  std::vector<glm::vec3>* lists[3][4] = {{&enterFacPath_1, &enterPath_1, &boxPath_1, &backPath_1},
                                         {&enterFacPath_2, &enterPath_2, &boxPath_2, &backPath_2},
                                         {&enterFacPath_3, &enterPath_3, &boxPath_3, &backPath_3}};
  const PathSpan spans[4] = {kEnterFac, kEnter, kBox, kBack};
  if (!parent || parent->transform().childCount() < 3) {
    Log::Error("TruckWaitScript: pathPoint needs three bays of ", kPointsPerBay, " points");
    return;
  }
  for (int b = 0; b < 3; ++b) {
    const Transform* bay = parent->transform().GetChild(b);
    if (bay->childCount() < kPointsPerBay) {
      Log::Error("TruckWaitScript: bay ", b + 1, " has ", bay->childCount(), " points, not ", kPointsPerBay);
      continue;
    }
    for (int p = 0; p < 4; ++p) {
      lists[b][p]->clear();
      for (int i = 0; i < spans[p].count; ++i) lists[b][p]->push_back(bay->GetChild(spans[p].first + i)->position());
    }
  }
}

const std::vector<glm::vec3>& TruckWaitScript::EnterFacPath(int b) const {
  return b == 2 ? enterFacPath_2 : b == 3 ? enterFacPath_3 : enterFacPath_1;
}
const std::vector<glm::vec3>& TruckWaitScript::EnterPath(int b) const {
  return b == 2 ? enterPath_2 : b == 3 ? enterPath_3 : enterPath_1;
}
const std::vector<glm::vec3>& TruckWaitScript::BoxPath(int b) const {
  return b == 2 ? boxPath_2 : b == 3 ? boxPath_3 : boxPath_1;
}
const std::vector<glm::vec3>& TruckWaitScript::BackPath(int b) const {
  return b == 2 ? backPath_2 : b == 3 ? backPath_3 : backPath_1;
}

int TruckWaitScript::SlotCount() const { return transform().childCount(); }

// More trucks than slots stand on the last slot rather than nowhere.
GameObject* TruckWaitScript::Slot(int k) const {
  const int count = SlotCount();
  if (count == 0) return nullptr;
  return &transform().GetChild(std::clamp(k, 0, count - 1))->gameObject();
}

void TruckWaitScript::FixedUpdate() { Transport(); }

void TruckWaitScript::Transport() {
  std::erase_if(trucks, [](const Ref<TruckScript>& t) { return !t; });
  if (trucks.empty()) return;
  TruckScript* head = trucks.front().get();
  if (head->status() == TruckStatus::Wait) {
    const int lines = std::clamp(GameValue::LineCount, 1, 3);
    for (int i = 0; i < lines; ++i) {
      if (waitCount[i]) continue;
      waitCount[i] = true;
      head->EnterFactory(i + 1);
      if (TollScript* gate = toll.get()) gate->ComeFenceUp();
      trucks.erase(trucks.begin());
      break;
    }
  }
  for (std::size_t k = 0; k < trucks.size(); ++k) {
    if (TruckScript* truck = trucks[k].get()) truck->FactoryWaitIndex(static_cast<int>(k));
  }
}

void TruckWaitScript::TruckOut(int i) {
  if (i >= 0 && i < 3) waitCount[i] = false;
}

void TruckWaitScript::TruckBack() {
  if (TollScript* gate = toll.get()) gate->BackFenceUp();
}

}  // namespace cacao
