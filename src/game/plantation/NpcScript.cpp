/*
 * Runs one worker on two repeating timers that Init sets up: one plays idle moves, the other
 * starts walks. They share isMove, which StartMove sets and the end of the walk clears; the
 * animator's flag of the same name changes along with it.
 */
#include "game/plantation/NpcScript.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/tween/Tweens.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(NpcScript)

namespace {
constexpr std::array<const char*, 3> kIdleTriggers = {"idle_1", "idle_2", "idle_3"};
}

void NpcScript::Fields(JsonFields& f) { f("anim", anim); }

const MethodTable* NpcScript::Methods() const {
  static const MethodTable table =
      MethodTable::Of<NpcScript>({{"WorkerAnim", &NpcScript::WorkerAnim}, {"StartMove", &NpcScript::StartMove}});
  return &table;
}

void NpcScript::Init(int /*index*/, const std::vector<glm::vec3>& vectors) {
  if (!anim) anim = Ref<Animator>(gameObject().GetComponentInChildren<Animator>(true));
  path = vectors;
  // Idle moves fall due at 3, 8 and 13 s and the first walk at 10 s, so the one at 13 s is skipped
  // if that walk lasts longer than 3 s.
  InvokeRepeating("WorkerAnim", kFirstIdle, kIdleEvery);
  InvokeRepeating("StartMove", kFirstWalk, kWalkEvery);
}

// A worker on the move keeps walking: its idle moves wait until it stands again. The staff
// draw from the cosmetic stream, so they never change where a farmer or a truck goes.
void NpcScript::WorkerAnim() {
  if (isMove) return;
  if (Animator* a = anim.get())
    a->SetTrigger(kIdleTriggers[static_cast<std::size_t>(Random::Cosmetic().Range(1, 4) - 1)]);
}

void NpcScript::StartMove() {
  if (Animator* a = anim.get()) a->SetBool("isMove", true);
  isMove = true;
  Move();
}

void NpcScript::Move() {
  // StartMove has already set both flags, so with nowhere to go they are taken back here;
  // otherwise the idle moves would stay blocked.
  if (path.empty()) {
    isMove = false;
    if (Animator* a = anim.get()) a->SetBool("isMove", false);
    return;
  }
  walk_.Kill();
  Ref<NpcScript> self(this);
  // With SpeedBased the 3.0 counts as units per second, not as a duration: a path of 12 units
  // takes 4 s.
  walk_ = Tweens::PathMove(transform(), path, kWalkSpeed, PathType::CatmullRom)
              .SpeedBased()
              .SetResolution(kPathResolution)
              .SetLookAlongPath()
              .SetEase(Ease::Linear)
              .OnComplete([self] {
                if (!self) return;
                if (Animator* a = self->anim.get()) a->SetBool("isMove", false);
                self->isMove = false;
              });
}

}  // namespace cacao
