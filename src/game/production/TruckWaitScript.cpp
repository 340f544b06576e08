/*
 * Runs the truck queue and hands out the three loading bays. Start reads each bay's roads from the
 * scene, finds the sale point on each way out and passes the lengths of the ways in to
 * TruckBayPace. From then on Transport works on two shared pieces of state: trucks, which a truck
 * joins by itself at the back, and waitCount, where true marks a bay as taken. A bay is taken when
 * the head is sent in and freed when that truck calls TruckOut after loading.
 */
#include "game/production/TruckWaitScript.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/core/PathGroup.h"
#include "game/production/TollScript.h"
#include "game/production/TruckScript.h"
#include "game/state/GameValue.h"
#include "game/state/TruckBayPace.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(TruckWaitScript)

namespace {
constexpr const char* kOwner = "TruckWaitScript";
constexpr const char* kBays[3] = {"Bay_1", "Bay_2", "Bay_3"};
}  // namespace

void TruckWaitScript::Fields(JsonFields& f) { f("toll", toll)("pathPoint", pathPoint); }

void TruckWaitScript::Awake() { MonoSingleton::Awake(); }

void TruckWaitScript::Start() {
  trucks.clear();
  waitCount = {false, false, false};
  // The roads must be read first, since MeasureBays adds up their lengths.
  FillPaths();
  MeasureBays();
}

// MeasureBays stored the lengths outside this object, so they are dropped together with the yard.
void TruckWaitScript::OnDestroy() { TruckBayPace::ForgetWays(); }

// From the head of the queue (slot 0) along the bay's way in and back into the bay.
void TruckWaitScript::MeasureBays() const {
  const GameObject* slot = Slot(0);
  const glm::vec3 head = slot ? slot->transform().position() : transform().position();
  for (int b = 1; b <= 3; ++b) {
    const std::vector<glm::vec3>& toBay = EnterFacPath(b);
    // The second leg starts where the first one ends; with no points on the first, it starts at
    // the head of the queue.
    const glm::vec3 bayGate = toBay.empty() ? head : toBay.back();
    const float way = PathGroup::WayLength(head, toBay) + PathGroup::WayLength(bayGate, EnterPath(b));
    // A bay without an enterPath is recorded as 0, even if the road leading up to it has a length.
    TruckBayPace::SetWayIntoBay(static_cast<std::size_t>(b - 1), EnterPath(b).empty() ? 0.0f : way);
  }
}

// Found on first use: the trucks may ask for their slots before the yard has started.
const Transform* TruckWaitScript::Slots() const {
  if (!slots_) {
    if (Transform* group = PathGroup::Find(&transform(), "Slots", kOwner))
      slots_ = Ref<GameObject>(&group->gameObject());
  }
  return slots_ ? &slots_->transform() : nullptr;
}

void TruckWaitScript::FillPaths() {
  const Transform* parent = pathPoint ? &pathPoint->transform() : nullptr;
  std::vector<glm::vec3>* lists[3][4] = {{&enterFacPath_1, &enterPath_1, &boxPath_1, &backPath_1},
                                         {&enterFacPath_2, &enterPath_2, &boxPath_2, &backPath_2},
                                         {&enterFacPath_3, &enterPath_3, &boxPath_3, &backPath_3}};
  const char* const names[4] = {"enterFacPath", "enterPath", "boxPath", "backPath"};
  for (int b = 0; b < 3; ++b) {
    const Transform* bay = PathGroup::Find(parent, kBays[b], kOwner);
    for (int p = 0; p < 4; ++p) PathGroup::Read(bay, names[p], kOwner, *lists[b][p]);
    // FindSale reads the boxPath filled just above and takes bay numbers from 1, hence b + 1.
    saleIndex_[static_cast<std::size_t>(b)] = FindSale(b + 1);
  }
}

// The truck sells where its way out passes the toll gate's marker. Without a marker on the
// way (a broken scene, logged) it sells at the way's end rather than never.
int TruckWaitScript::FindSale(int b) const {
  const std::vector<glm::vec3>& path = BoxPath(b);
  if (path.empty()) return -1;
  const int last = static_cast<int>(path.size()) - 1;
  const Transform* marker = toll ? PathGroup::Find(&toll->transform(), "TollPoint", kOwner) : nullptr;
  if (!marker) return last;
  const int nearest = PathGroup::Nearest(path, marker->position());
  // With kSaleReach at 0.5, a marker 0.4 from the nearest point sells there, while one 0.6 away is
  // logged and sells at the last point.
  if (glm::distance(path[static_cast<std::size_t>(nearest)], marker->position()) > kSaleReach) {
    Log::Error(kOwner, ": bay ", b, "'s way out does not pass the toll point");
    return last;
  }
  return nearest;
}

int TruckWaitScript::SaleIndex(int b) const {
  return b >= 1 && b <= 3 ? saleIndex_[static_cast<std::size_t>(b - 1)] : -1;
}

// In these four getters a number other than 2 or 3 gives bay 1's road, whereas SaleIndex answers
// -1 outside 1 to 3.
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

int TruckWaitScript::SlotCount() const {
  const Transform* slots = Slots();
  return slots ? slots->childCount() : 0;
}

// More trucks than slots stand on the last slot rather than nowhere.
GameObject* TruckWaitScript::Slot(int k) const {
  const int count = SlotCount();
  // Must come before the clamp, whose upper bound would be -1 with no slots. With 5 slots, k = 7
  // gives slot 4.
  if (count == 0) return nullptr;
  return &Slots()->GetChild(std::clamp(k, 0, count - 1))->gameObject();
}

void TruckWaitScript::FixedUpdate() { Transport(); }

void TruckWaitScript::Transport() {
  // Trucks destroyed while queueing leave empty references; dropping them first makes it sound to
  // dereference the front one below.
  std::erase_if(trucks, [](const Ref<TruckScript>& t) { return !t; });
  if (trucks.empty()) return;
  TruckScript* head = trucks.front().get();
  if (head->status() == TruckStatus::Wait) {
    // The loop indexes waitCount, so the line count is held to the three bays that exist.
    const int lines = std::clamp(GameValue::LineCount, 1, 3);
    for (int i = 0; i < lines; ++i) {
      if (waitCount[i]) continue;
      waitCount[i] = true;
      head->EnterFactory(i + 1);
      if (TollScript* gate = toll.get()) gate->ComeFenceUp();
      // EnterFactory has already set the status to Loading, and leaving the list keeps the truck
      // from being given a queue place below. The break has to follow, because head is no longer
      // the front; so one truck at most enters per step.
      trucks.erase(trucks.begin());
      break;
    }
  }
  // Repeated every step, but only a truck in Wait reacts: it turns OnWay and makes for slot k
  // after k seconds. When the head leaves, the truck behind it becomes k = 0 and moves up without
  // delay.
  for (std::size_t k = 0; k < trucks.size(); ++k) {
    if (TruckScript* truck = trucks[k].get()) truck->FactoryWaitIndex(static_cast<int>(k));
  }
}

void TruckWaitScript::TruckOut(int i) {
  // i counts from 0 here, unlike the bay numbers of the road getters; a truck from bay 3 passes 2.
  if (i >= 0 && i < 3) waitCount[i] = false;
}

void TruckWaitScript::TruckBack() {
  if (TollScript* gate = toll.get()) gate->BackFenceUp();
}

}  // namespace cacao
