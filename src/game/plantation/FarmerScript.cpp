/*
 * Runs one farmer's round between a tree and a submit point as a state machine. FindTarget takes
 * the step that `state` names and sets the next one; Update, guided by the flags, walks, picks,
 * hands over or looks for a tree, and calls FindTarget when a walk or a pick ends. A farmer claims
 * its tree through isCut and its place at a point through waitFarmerList, so both are taken before
 * it gets there. HandOver passes the load to the forklift at the point and starts the next round a
 * second later.
 */
#include "game/plantation/FarmerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIImage.h"
#include "game/plantation/FarmerParents.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/PlantationReport.h"
#include "game/plantation/SubmitPointScript.h"
#include "game/plantation/TreeParents.h"
#include "game/plantation/TreeScript.h"
#include "game/plantation/WorldEffect.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/GloBalModel.h"
#include "game/state/Tally.h"
#include "game/tutorial/GuideGate.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(FarmerScript)

namespace {

constexpr glm::vec2 kBadgeOffset{0.0f, 80.0f};

// Where a world point appears on an interface rectangle (origin at its pivot).
glm::vec2 CanvasPointOf(const glm::vec3& world, const RectTransform& canvas) {
  const Camera* view = Camera::main();
  if (!view) return glm::vec2(0.0f);
  const glm::vec3 screen = view->WorldToScreenPoint(world);
  glm::vec2 local(0.0f);
  RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, glm::vec2(screen), local);
  return local;
}

}  // namespace

void FarmerScript::Fields(JsonFields& f) {
  f("anim", anim)("par", par)("par_1", par_1)("offDis", offDis)("basicSpeed", basicSpeed);
}

const MethodTable* FarmerScript::Methods() const {
  static const MethodTable table = MethodTable::Of<FarmerScript>({{"FindTarget", &FarmerScript::FindTarget}});
  return &table;
}

// A farmer carries half a forklift's capacity, as HandOver tallies it, so this is that half
// divided by the efficiency. With capacity 20 and efficiency 2 a pick takes 20 / 4 = 5 seconds,
// before Picking applies WorkSpeeRatio.
float FarmerScript::PickDuration() { return GameValue::CapacityOfForklift / (GameValue::EfficiencyOfWorkers * 2.0f); }

void FarmerScript::Init(int id) {
  _id = id;
  if (!anim) anim = Ref<Animator>(gameObject().GetComponentInChildren<Animator>(true));
  isHaveCocoa = isMove = isPick = isWaitTree = isFirstWait = false;
  offDis = 0.0f;
  basicSpeed = GloBalModel::Config(GlobalNum::BasicMoveSpeed_Worker);
  state = FarmerState::findTree;
  // Until this fires the farmer stands still: stopMove starts out true and there is no target yet,
  // so Walk returns at once.
  Invoke("FindTarget", 0.5f);
  MakePickBadge();
}

namespace {
constexpr const char* kBadgeTemplate = "UI/PickCD";
CACAO_REQUIRES_TEMPLATE(kBadgeTemplate);
}  // namespace

void FarmerScript::MakePickBadge() {
  GameObject* popCanvas = World::Current().Find("PopCanvas");
  if (!popCanvas) return;  // a world without the interface: the farmer picks unseen
  const TemplateRef badge{kBadgeTemplate};
  const Template* source = badge.get();
  if (!source) return;
  GameObject* made = World::Current().Instantiate(*source, &popCanvas->transform());
  pickCd = Ref<GameObject>(made);
  if (made->transform().childCount() > 0) {
    pickCdImg = Ref<UIImage>(made->transform().GetChild(0)->gameObject().GetComponent<UIImage>());
  }
  made->SetActive(false);
}

void FarmerScript::OnDestroy() {
  // The badge hangs under PopCanvas, not under the farmer, so it would outlive the farmer if it
  // were not destroyed here.
  if (pickCd) World::Current().Destroy(pickCd.get());
}

void FarmerScript::FindTarget() {
  switch (state) {
    case FarmerState::findTree:
      targetTree = Ref<TreeScript>(FindTree());
      if (targetTree) {
        isWaitTree = false;
        SetMoveTarget(targetTree->gameObject());
        state = FarmerState::pick;
      } else {
        isHaveCocoa = isMove = isPick = false;
        // From now on Update calls FindTarget on each frame until a tree can be claimed.
        isWaitTree = true;
        ChangeAnimState();
      }
      break;
    case FarmerState::pick:
      StartPick();
      state = FarmerState::submit;
      break;
    case FarmerState::submit:
      // No point free: the farmer keeps picking and asks again after the next pick.
      submitPoint = Ref<SubmitPointScript>(FindSubmit());
      if (submitPoint) {
        SetMoveTarget(submitPoint->gameObject());
        state = FarmerState::Wait;
      }
      break;
    case FarmerState::Wait:
      isMove = false;
      stopMove = true;
      isWait = true;
      ChangeAnimState();
      // Set while the farmer still holds its load: the next FindTarget must be the one HandOver
      // schedules, as an earlier call would send the farmer off to a tree without handing over.
      state = FarmerState::findTree;
      break;
  }
}

TreeScript* FarmerScript::FindTree() {
  // Back from a hand-over: the same tree while it has cocoa and is still this farmer's. The
  // claim holds until the tree ripens; a tree that ripened while the load was away was let go,
  // so it is claimed again, unless another farmer has claimed it meanwhile.
  if (TreeScript* own = targetTree.get(); own && own->treeState != TreeState::empty) {
    if (own->ripenings == claimRipenings_) return own;
    if (!own->isCut) return Claim(*own);
  }
  TreeParents* plantation = TreeParents::Instance.get();
  if (!plantation) return nullptr;
  const auto& trees = plantation->treePointArr;
  // With an odd count the second field gets the extra tree: 9 trees give 0 to 3 to the first field
  // and 4 to 8 to the second.
  const std::size_t half = trees.size() / 2;
  const std::size_t begin = firstField() ? 0 : half;
  const std::size_t end = firstField() ? half : trees.size();
  for (std::size_t i = begin; i < end; ++i) {
    TreeScript* tree = trees[i].get();
    if (tree && !tree->isCut) return Claim(*tree);
  }
  return nullptr;
}

TreeScript* FarmerScript::Claim(TreeScript& tree) {
  tree.isCut = true;
  claimRipenings_ = tree.ripenings;
  return &tree;
}

SubmitPointScript* FarmerScript::FindSubmit() {
  FarmerParents* parents = FarmerParents::Instance.get();
  if (!parents || !parents->submitPoint) return nullptr;
  Transform& points = parents->submitPoint->transform();
  const int n = GameValue::NumberOfFroklifts;
  // The second field's points only exist from the fifth forklift on.
  const int begin = firstField() ? 0 : 4;
  // With 3 forklifts the first field searches points 0 to 2 and the second field none, since its
  // range would run from 4 to 3. With 6 forklifts the ranges are 0 to 3 and 4 to 5. The child
  // count caps both, so GetChild stays in range.
  const int end = std::min(firstField() ? std::min(4, n) : n, points.childCount());
  auto first = [&](auto&& fits) -> SubmitPointScript* {
    for (int i = begin; i < end; ++i) {
      SubmitPointScript* p = points.GetChild(i)->gameObject().GetComponent<SubmitPointScript>();
      if (p && fits(*p)) return p;
    }
    return nullptr;
  };
  // A point with a forklift and no farmer, then any point with no farmer: first in line.
  // Else a point with room in its queue: second in line.
  SubmitPointScript* hit = first([](SubmitPointScript& p) { return p.ishaveForklift && !p.isWait; });
  if (!hit) hit = first([](SubmitPointScript& p) { return !p.isWait; });
  const bool firstInLine = hit != nullptr;
  if (!hit) {
    hit = first(
        [](SubmitPointScript& p) { return static_cast<int>(p.waitFarmerList.size()) < SubmitPointScript::kQueue; });
  }
  if (!hit) return nullptr;
  // The load comes off the tree: an empty tree has none to give, and stepping it would make it
  // full again without its recovery time.
  if (targetTree && targetTree->treeState != TreeState::empty) targetTree->ChangeTreeState();
  isHaveCocoa = true;
  // Place and load are settled here, before the walk, so the next farmer to search already finds
  // this point taken and goes for another or queues.
  hit->isWait = true;
  hit->waitFarmerList.push_back(Ref<FarmerScript>(this));
  isFirstWait = firstInLine;
  offDis = firstInLine ? 0.0f : kQueueDistance;
  return hit;
}

void FarmerScript::SetMoveTarget(GameObject& t) {
  if (targetTree) Tweens::Kill(targetTree->transform());  // the tree stops shaking
  isWait = false;
  stopMove = false;
  isMove = true;
  isPick = false;
  target = Ref<GameObject>(&t);
  ChangeAnimState();
}

void FarmerScript::GoFirstWait() {
  // The target was kept when the farmer stopped in the queue, so clearing the distance and
  // stopMove is enough for Walk to carry it the rest of the way. Arriving then runs the Wait step,
  // which lets HandOver begin.
  offDis = 0.0f;
  stopMove = false;
  isWait = false;
  isMove = true;
  isFirstWait = true;
  ChangeAnimState();
}

void FarmerScript::StartPick() {
  if (targetTree) {
    // The shake loops without end, so something has to kill it; SetMoveTarget does so when the
    // farmer leaves for a submit point.
    Tweens::ShakeRotation(targetTree->transform(), 20.0f, glm::vec3(2.0f), 5, 10.0f, false)
        .SetLoops(-1, LoopType::Restart)
        .SetDelay(0.75f)
        .SetEase(Ease::InOutSine);
  }
  isMove = false;
  isPick = true;
  stopMove = true;
  pickTime = 0.0f;
  WorldEffect::Play(par);
  if (GameObject* badge = pickCd.get()) {
    // A shrink from HidePickBadge may still be running; left alive, it would fight over the scale
    // and switch the badge off when it completes.
    Tweens::Kill(badge->transform());
    badge->transform().SetLocalScale(glm::vec3(0.0f));
    badge->SetActive(true);
    Tweens::Scale(badge->transform(), 1.0f, 0.25f).SetEase(Ease::OutSine);
    UpdatePickCDPos();
  }
  if (pickCdImg) pickCdImg->fillAmount = 0.0f;
  ChangeAnimState();
}

void FarmerScript::HidePickBadge() {
  GameObject* badge = pickCd.get();
  if (!badge) return;
  Tweens::Kill(badge->transform());
  // Picking no longer places the badge once the farmer walks off, so the shrink itself keeps it
  // above the farmer's head.
  Tweens::Scale(badge->transform(), 0.0f, 0.25f)
      .SetEase(Ease::InSine)
      .OnUpdate([self = Ref<FarmerScript>(this)] {
        if (self) self->UpdatePickCDPos();
      })
      .OnComplete([badge = Ref<GameObject>(badge)] {
        if (badge) badge->SetActive(false);
      });
}

void FarmerScript::UpdatePickCDPos() {
  GameObject* badge = pickCd.get();
  if (!badge) return;
  auto* rect = badge->rectTransform<RectTransform>();
  Transform* canvas = badge->transform().parent();
  auto* canvasRect = canvas ? canvas->gameObject().rectTransform<RectTransform>() : nullptr;
  if (!rect || !canvasRect) return;
  rect->anchoredPosition = CanvasPointOf(transform().position(), *canvasRect) + kBadgeOffset;
}

void FarmerScript::ChangeAnimState() {
  Animator* animator = anim.get();
  if (!animator) return;
  animator->SetBool("IsMove", isMove);
  animator->SetBool("IsHaveCocoa", isHaveCocoa);
  animator->SetBool("IsPick", isPick);
}

void FarmerScript::Update() {
  WorldEffect::Show(par_1, GameData::DoubleWorkTime() > 0.0f);
  // Tested before isWait, because isWait stays true after a hand-over until SetMoveTarget clears
  // it. In the other order a farmer without a tree would be stuck in HandOver, which does nothing
  // without a load.
  if (isWaitTree) {
    FindTarget();
    return;
  }
  if (isWait) {
    HandOver();
    return;
  }
  if (isPick) {
    Picking();
    return;
  }
  Walk();
}

void FarmerScript::HandOver() {
  SubmitPointScript* point = submitPoint.get();
  if (!point || !point->ishaveForklift || !isHaveCocoa || !isFirstWait) return;
  // Clearing the flag makes the hand-over happen once, as Update keeps calling this until the
  // delayed FindTarget finds a tree or starts waiting for one.
  isHaveCocoa = false;
  std::erase_if(point->waitFarmerList, [this](const Ref<FarmerScript>& f) { return f.get() == this; });
  point->FarmerBack();
  ++PlantationReport::Current().handOvers;
  Tally::Add(Tally::Count::CocoaPicked, GameValue::CapacityOfForklift / 2.0f);  // a farmer's load
  if (ForkliftScript* forklift = point->forklift.get()) forklift->GetCocoa();
  if (Animator* animator = anim.get()) animator->SetTrigger("DownAcitve");
  Invoke("FindTarget", 1.0f);
}

void FarmerScript::Picking() {
  UpdatePickCDPos();
  // The ratio speeds up the clock and leaves the duration alone: at ratio 2 a 5 second pick is
  // over in 2.5 seconds.
  pickTime += Time::deltaTime() * GameValue::WorkSpeeRatio;
  const float duration = PickDuration();
  if (pickCdImg) pickCdImg->fillAmount = duration > 0.0f ? pickTime / duration : 1.0f;
  // While the tutorial runs, picks never complete.
  if (pickTime < duration || !GuideGate::TutorialOver()) return;
  ++PlantationReport::Current().picks;
  HidePickBadge();
  pickTime = 0.0f;
  WorldEffect::Stop(par);
  FindTarget();
}

void FarmerScript::Walk() {
  GameObject* goal = target.get();
  if (!goal || stopMove) return;
  const glm::vec3 here = transform().position();
  const glm::vec3 toGoal = goal->transform().position() - here;
  const float dist = glm::length(toGoal);
  if (dist > 0.0f) {
    const glm::vec3 d = toGoal / dist;
    // The signed turn about the up axis from world forward (0, 0, 1) to d.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    transform().SetRotation(Transform::QuatFromEuler({0.0f, yaw, 0.0f}));
  }
  // Second in line: the farmer halts short of the point, 5 units away, and does not call
  // FindTarget, so it stays in the Wait state until GoFirstWait moves it up.
  if (offDis > 1.0f) {
    if (dist < offDis) {
      stopMove = true;
      isMove = false;
      ChangeAnimState();
      return;
    }
  } else if (dist < kArriveDistance) {
    stopMove = true;
    target.Reset();
    FindTarget();
    return;
  }
  // WorkerSpeed is a bonus on top of 1: with 0.5, a basic speed of 4 and a frame of 0.02 seconds
  // the step is 1.5 * 4 * 0.02 = 0.12 units. The step is capped at the distance left, so a long
  // frame cannot overshoot, and dist is at least kArriveDistance here, so the division is never by
  // zero.
  const float step = (GameValue::WorkerSpeed + 1.0f) * basicSpeed * Time::deltaTime();
  transform().SetPosition(here + toGoal / dist * std::min(step, dist));
}

}  // namespace cacao
