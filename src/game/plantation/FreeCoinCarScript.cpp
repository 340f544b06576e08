#include "game/plantation/FreeCoinCarScript.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneFields.h"
#include "engine/tween/Tweens.h"
#include "game/camera/AreaSpots.h"
#include "game/camera/InputUtil.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/PathGroup.h"
#include "game/core/VehicleDrive.h"
#include "game/services/PluginManager.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideStep.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(FreeCoinCarScript)

namespace {
constexpr float kSpeed = 10.0f;  // units per second, both ways
constexpr float kPauseBeforeLeaving = 2.0f;
constexpr float kTapReach = 1000.0f;
constexpr const char* kLayer = "FreeCoin";
constexpr const char* kTakenEvent = "free_coin";

// The tutorial is over, or it has reached the car.
bool TakesTaps() {
  const int step = GuideData::GuideCount();
  return step == GuideData::kOver || step == GuideStep::TapCar;
}

// The car tells the clocks (timing) about its visits; they keep its cycle.
void Tell(const char* message) { MessageCenter::Instance().Send(message); }
}  // namespace

void FreeCoinCarScript::Fields(JsonFields& f) { f("pathPoint", pathPoint)("isFree", isFree)("Par_1", Par_1); }

void FreeCoinCarScript::Awake() {
  MonoSingleton::Awake();
  if (IsInstance()) AreaSpots::Place(AreaSpot::Car, &gameObject());
}

void FreeCoinCarScript::OnDestroy() { AreaSpots::Clear(AreaSpot::Car, &gameObject()); }

void FreeCoinCarScript::Start() {
  ReadPath();
  isFree = false;
  transform().SetPosition(path.front());
  if (GuideData::GuideCount() != GuideData::kOver) {
    // The tutorial ends on this car: it comes at once, and the periodic cycle waits until
    // it has left.
    MoveBegin();
  }
}

namespace {
// The group's first N points; a shorter group leaves the rest where they were.
template <std::size_t N>
void ReadInto(const Transform& road, const char* name, std::array<glm::vec3, N>& out) {
  std::vector<glm::vec3> points;
  PathGroup::Read(&road, name, "FreeCoinCarScript", points);
  std::copy_n(points.begin(), std::min(points.size(), N), out.begin());
}
}  // namespace

void FreeCoinCarScript::ReadPath() {
  if (!pathPoint) return;
  ReadInto(pathPoint->transform(), "WayIn", path);
  ReadInto(pathPoint->transform(), "WayOut", backPath);
}

template <std::size_t N>
Tween FreeCoinCarScript::Drive(const std::array<glm::vec3, N>& points) {
  drive_.Kill();
  drive_ = VehicleDrive::Along(transform(), points, kSpeed);
  return drive_;
}

void FreeCoinCarScript::MoveBegin() {
  Tell(MessageName::FreeCoinCar_Coming);
  Drive(path).OnComplete([self = Ref<FreeCoinCarScript>(this)] {
    if (self) self->isFree = true;
  });
}

void FreeCoinCarScript::MoveBack() {
  isFree = false;
  Drive(backPath).SetDelay(kPauseBeforeLeaving).OnComplete([] { Tell(MessageName::FreeCoinCar_Gone); });
}

void FreeCoinCarScript::MoveBack(float) {
  PluginManager::Instance()->CustomEvent(kTakenEvent);
  MoveBack();
}

void FreeCoinCarScript::Update() {
  ShowOffer();
  CheckTap();
}

void FreeCoinCarScript::ShowOffer() {
  if (Par_1 && Par_1->activeSelf() != isFree) Par_1->SetActive(isFree);
}

// The car's own tap test: on the press, wherever the finger goes next. A press on the
// interface belongs to the interface (a page's button over the car is not a tap on it).
void FreeCoinCarScript::CheckTap() {
  const Input& input = Input::Current();
  if (!input.GetMouseButtonDown(0) || !isFree || !TakesTaps()) return;
  const Camera* camera = Camera::main();
  if (!camera || InputUtil::CheckMouseOnUI()) return;
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(input.mousePosition()), hit, kTapReach, Layers::Mask(kLayer))) return;
  if (hit.gameObject == &gameObject()) Tell(MessageName::FreeCoinCar_Tapped);
}

}  // namespace cacao
