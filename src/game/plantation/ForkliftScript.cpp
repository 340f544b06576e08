/*
 * Drives one forklift's round: to a submit point of its lane, there until it is full, along the
 * lane to the factory dock, into the unloading spot and back again. FindTarget handles the
 * plantation half by `state`; at the dock facIndex takes over, and ArrivedAtTarget uses it to tell
 * the two apart. Each leg is one tween kept in tweens_1, whose completion starts the next leg or
 * informs the dock. After unloading the forklift stands until UnloadGoodsEnd is called, and after
 * backing out until EndFactory is.
 */
#include "game/plantation/ForkliftScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/PathGroup.h"
#include "game/core/VehicleDrive.h"
#include "game/plantation/FarmerParents.h"
#include "game/plantation/ForkliftParents.h"
#include "game/plantation/PlantationReport.h"
#include "game/plantation/SubmitPointScript.h"
#include "game/plantation/WorldEffect.h"
#include "game/production/FactoryWaitScript.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(ForkliftScript)

namespace {

constexpr glm::vec3 kLaneOneOffset{2.5f, 0.0f, -1.0f};
constexpr glm::vec3 kLaneTwoOffset{-2.5f, 0.0f, -1.0f};

}  // namespace

void ForkliftScript::Fields(JsonFields& f) {
  f("boxPoint", boxPoint)("fullBox", fullBox)("halfBox", halfBox)("emptyBox", emptyBox)("par_1", par_1);
  f("maxCapacity", maxCapacity);
}

const MethodTable* ForkliftScript::Methods() const {
  static const MethodTable table = MethodTable::Of<ForkliftScript>(
      {{"FindTarget", &ForkliftScript::FindTarget}, {"FullCocoa", &ForkliftScript::FullCocoa}});
  return &table;
}

FactoryWaitScript* ForkliftScript::Dock() { return FactoryWaitScript::Instance.get(); }

// ForkliftSpeed is a bonus on top of 1: 0.5 with a basic speed of 10 gives 15. The value is read
// when a drive starts, so an upgrade bought on the way counts from the next leg.
float ForkliftScript::DriveSpeed() const { return (GameValue::ForkliftSpeed + 1.0f) * basicSpeed; }

glm::vec3 ForkliftScript::LaneOffset() const { return lane() == 1 ? kLaneOneOffset : kLaneTwoOffset; }

void ForkliftScript::Init(int id) {
  _id = id;
  if (boxPoint) load_.Show(0, emptyBox, boxPoint->transform());
  state = ForkliftState::moveBack;
  basicSpeed = GloBalModel::Config(GlobalNum::BasicMoveSpeed__Froklift);
  // The setting is the extra speed, so 0.5 becomes a time scale of 1.5 for FixedUpdate.
  addSpeedValue = GloBalModel::Config(GlobalNum::ClickSpeedUpValue) + 1.0f;
  facIndex = -1;
  offsetValue = LaneOffset();
  if (ForkliftParents* parents = ForkliftParents::Instance.get()) {
    movePath = lane() == 1 ? parents->move_1Path : parents->move_2Path;
    backPath = lane() == 1 ? parents->back_1Path : parents->back_2Path;
  }
  scratch_.reserve(3);
  Invoke("FindTarget", 0.5f);
}

void ForkliftScript::Start() {
  tap_.Listen([self = Ref<ForkliftScript>(this)](GameObject* tapped) {
    if (self) self->OnClicked(tapped);
  });
}

void ForkliftScript::OnDestroy() { tap_.Remove(); }

Tween ForkliftScript::Drive(const std::vector<glm::vec3>& path, bool reversing) {
  tweens_1 = VehicleDrive::Along(transform(), path, DriveSpeed(), reversing);
  return tweens_1;
}

void ForkliftScript::FindTarget() {
  switch (state) {
    case ForkliftState::moveBack:
      submitPoint = Ref<SubmitPointScript>(FindSubmit());
      if (!submitPoint) {
        // Every lane has a point per forklift; should the scene lack one, look again soon.
        Invoke("FindTarget", 0.5f);
        return;
      }
      offsetValue = LaneOffset();
      SetMoveTarget(submitPoint->gameObject());
      state = ForkliftState::waitFarmer;
      break;
    case ForkliftState::waitFarmer:
      if (submitPoint) {
        // Set on arrival, whereas FindSubmit claimed the point before the drive. Farmers look at
        // this flag before handing over, so no load is given to a forklift still on its way.
        submitPoint->ishaveForklift = true;
        state = ForkliftState::move;
      }
      break;
    case ForkliftState::move:
      Drive(movePath).OnComplete([self = Ref<ForkliftScript>(this)] {
        if (!self) return;
        // The finished handle is dropped first, because FindFactoryWait starts the next drive and
        // stores it in tweens_1; clearing afterwards would lose that one and its speed-ups.
        self->tweens_1 = Tween();
        self->FindFactoryWait();
      });
      state = ForkliftState::wait;
      break;
    case ForkliftState::wait:
    case ForkliftState::moveTurn:
      break;
  }
}

SubmitPointScript* ForkliftScript::FindSubmit() {
  FarmerParents* farmers = FarmerParents::Instance.get();
  if (!farmers || !farmers->submitPoint) return nullptr;
  Transform& points = farmers->submitPoint->transform();
  const int begin = lane() == 1 ? 0 : kLaneOneCount;
  const int end = lane() == 1 ? std::min(kLaneOneCount, points.childCount()) : points.childCount();
  SubmitPointScript* firstFree = nullptr;
  SubmitPointScript* chosen = nullptr;
  // The first unclaimed point with a farmer waiting wins, else the first unclaimed one: if points
  // 0 and 2 are free and a farmer waits at 2, the choice is 2. Claiming it right away keeps a
  // second forklift from picking the same point during the drive.
  for (int i = begin; i < end && !chosen; ++i) {
    SubmitPointScript* p = points.GetChild(i)->gameObject().GetComponent<SubmitPointScript>();
    if (!p || p->forklift) continue;
    // Farmers already waiting there come first.
    if (p->isWait) chosen = p;
    if (!firstFree) firstFree = p;
  }
  if (!chosen) chosen = firstFree;
  if (chosen) chosen->forklift = Ref<ForkliftScript>(this);
  return chosen;
}

void ForkliftScript::SetMoveTarget(GameObject& t) {
  target = Ref<GameObject>(&t);
  // Ends any drive still running, so that two tweens do not move the forklift at once, as when it
  // is sent to a new slot before reaching the old one.
  Tweens::Kill(transform());
  scratch_.clear();
  scratch_.push_back(transform().position());
  scratch_.push_back(t.transform().position() + offsetValue);
  Drive(scratch_).OnComplete([self = Ref<ForkliftScript>(this)] {
    if (!self) return;
    self->tweens_1 = Tween();
    self->ArrivedAtTarget();
  });
}

void ForkliftScript::ArrivedAtTarget() {
  // -1 means the drive was to a submit point, 0 the head of the dock's queue, and more a place
  // behind it.
  if (facIndex == -1) {
    FindTarget();
    return;
  }
  if (facIndex > 0) return;  // waits in the queue
  FactoryWaitScript* dock = Dock();
  if (dock && dock->MayUnload(lane())) UnloadGoods();  // else waits on its head slot for its turn
}

void ForkliftScript::GetCocoa() {
  curCapacity += 1.0f;
  // The model and the check for a full load follow 0.6 seconds after the count, so a second farmer
  // can add its load in between.
  Invoke("FullCocoa", 0.6f);
}

void ForkliftScript::FullCocoa() {
  // Exactly 0, 1 or 2 loads have a model; a third hand-over in the last moment shows none.
  const TemplateRef* models[] = {&emptyBox, &halfBox, &fullBox};
  const int loads = static_cast<int>(curCapacity);
  if (boxPoint) {
    if (static_cast<float>(loads) == curCapacity && loads >= 0 && loads <= 2) {
      load_.Show(loads, *models[loads], boxPoint->transform());
    } else {
      load_.Hide();
    }
  }
  // With maxCapacity 2 the first load stops here and the second goes on to free the point and
  // drive off. A late extra call finds `state` at wait, where FindTarget does nothing.
  if (curCapacity < maxCapacity) return;
  curCapacity = maxCapacity;
  // The point may already be promised to the next forklift: only its own claim is let go.
  SubmitPointScript* point = submitPoint.get();
  if (point && (!point->forklift || point->forklift.get() == this)) {
    point->ishaveForklift = false;
    point->forklift.Reset();
  }
  FindTarget();
}

void ForkliftScript::ClearCocoa() {
  // With a count of zero FullCocoa only puts the empty box back, provided maxCapacity is above
  // zero; otherwise it would run on as if the forklift were full.
  curCapacity = 0.0f;
  FullCocoa();
}

void ForkliftScript::FindFactoryWait() {
  FactoryWaitScript* dock = Dock();
  if (!dock) {
    Log::Error("forklift ", _id, " found no factory dock");
    return;
  }
  offsetValue = glm::vec3(0.0f);
  auto& queue = lane() == 1 ? dock->curForklift_1 : dock->curForklift_2;
  // The index is the queue's length before this forklift joins: an empty queue gives 0, the head,
  // and two already waiting give 2.
  FactoryWaitIndex(static_cast<int>(queue.size()));
  queue.push_back(this);
}

// Each lane's places at the dock are its group of slots, the head's first; a queue longer
// than its slots waits on the last one.
GameObject* ForkliftScript::DockSlot(FactoryWaitScript& dock, int index) const {
  const Transform* slots = PathGroup::Find(&dock.transform(), lane() == 1 ? "Lane_1" : "Lane_2", "ForkliftScript");
  if (!slots || slots->childCount() == 0) return &dock.gameObject();
  if (index >= slots->childCount()) Log::Error("the factory dock has no place ", index, " for forklift ", _id);
  // With 3 slots, index 5 is logged and clamped to 2, so the forklift still gets a place to drive
  // to.
  return &slots->GetChild(std::clamp(index, 0, slots->childCount() - 1))->gameObject();
}

void ForkliftScript::FactoryWaitIndex(int index) {
  facIndex = index;
  FactoryWaitScript* dock = Dock();
  if (!dock) return;
  SetMoveTarget(*DockSlot(*dock, index));
}

void ForkliftScript::UnloadGoods() {
  ForkliftParents* parents = ForkliftParents::Instance.get();
  if (!parents || parents->unloadPoint.size() < 3) return;
  GameObject* approach = parents->unloadPoint[lane() == 1 ? 0 : 2].get();
  GameObject* spot = parents->unloadPoint[1].get();
  if (!approach || !spot) return;
  scratch_.clear();
  scratch_.push_back(approach->transform().position());
  scratch_.push_back(spot->transform().position());
  Drive(scratch_).OnComplete([self = Ref<ForkliftScript>(this)] {
    if (!self) return;
    self->tweens_1 = Tween();
    self->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    self->unloadings_ += 1;
    ++PlantationReport::Current().deliveries;
    if (FactoryWaitScript* dock = Dock()) dock->Down();
    self->DownCocoa();
  });
}

// Only the model goes; curCapacity keeps the load until UnloadGoodsEnd clears it.
void ForkliftScript::DownCocoa() { load_.Hide(); }

void ForkliftScript::UnloadGoodsEnd() {
  // Comes before the checks, so the count is reset and the empty box shown even when the forklift
  // cannot back out.
  ClearCocoa();
  ForkliftParents* parents = ForkliftParents::Instance.get();
  FactoryWaitScript* dock = Dock();
  if (!parents || parents->unloadPoint.size() < 3 || !dock) return;
  GameObject* approach = parents->unloadPoint[lane() == 1 ? 0 : 2].get();
  if (!approach) return;
  scratch_.clear();
  scratch_.push_back(approach->transform().position());
  scratch_.push_back(DockSlot(*dock, 0)->transform().position());
  // Backs out: the forklift's front looks away from where it goes.
  Drive(scratch_, true).OnComplete([self = Ref<ForkliftScript>(this)] {
    if (!self) return;
    self->tweens_1 = Tween();
    const bool laneOne = self->lane() == 1;
    self->transform().SetEulerAngles({0.0f, laneOne ? 90.0f : -90.0f, 0.0f});
    if (FactoryWaitScript* d = Dock()) {
      if (laneOne) {
        d->Transport_1();
      } else {
        d->Transport_2();
      }
    }
  });
}

void ForkliftScript::EndFactory() {
  Drive(backPath).OnComplete([self = Ref<ForkliftScript>(this)] {
    if (!self) return;
    self->tweens_1 = Tween();
    self->state = ForkliftState::moveBack;
    self->FindTarget();
  });
  // Must be back at -1 before the next submit point is reached, or ArrivedAtTarget would take that
  // arrival for one at the dock.
  facIndex = -1;
}

void ForkliftScript::FixedUpdate() {
  float scale = 1.0f;
  bool fast = false;
  if (GameData::DoubleForkliftTime() > 0.0f) {
    // The tap speed-up waits while the boost runs.
    fast = true;
    scale = GameValue::ForkliftSpeedRatio;
  } else if (addSpeedTime > 0.0f) {
    addSpeedTime -= Time::deltaTime();
    fast = true;
    scale = addSpeedValue;
  }
  WorldEffect::Show(par_1, fast);
  // Applied on every step to whichever drive is current, so a speed-up reaches a leg already under
  // way, carries over to the next one and falls back to 1 when it ends.
  tweens_1.SetTimeScale(scale);
}

void ForkliftScript::OnClicked(GameObject* tapped) {
  // The listener is handed the tapped object, which may be another one, so each forklift picks out
  // its own taps.
  if (tapped != &gameObject()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect("Audio/ui_upgrade", 1.0f, 0.0f, true);
  // A second tap restarts the full time; taps do not add up.
  addSpeedTime = GloBalModel::Config(GlobalNum::ClickSpeedUpTime);
}

}  // namespace cacao
