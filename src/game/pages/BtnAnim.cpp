/*
 * Scales a button in when it is enabled and makes it swing at intervals. OnEnable starts the tween
 * and the repeating call, StartShake only resets the swing's state, and Update turns the object
 * from that state until the amplitude is used up. OnDisable ends both the tween and the repeats.
 */
#include "game/pages/BtnAnim.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(BtnAnim)

namespace {
constexpr float kRepeatSeconds = 5.0f;
constexpr float kFadePerSecond = 70.0f;
constexpr float kPhasePerFrame = 0.5f;
}  // namespace

void BtnAnim::Fields(JsonFields& f) { f("angle", angle)("step", step)("time", time); }

const MethodTable* BtnAnim::Methods() const {
  static const MethodTable table = MethodTable::Of<BtnAnim>({{"StartShake", &BtnAnim::StartShake}});
  return &table;
}

void BtnAnim::OnEnable() {
  transform().SetLocalScale(glm::vec3(0.0f));
  Tweens::Scale(transform(), 1.0f, 0.35f).SetEase(Ease::OutSine);
  InvokeRepeating("StartShake", kRepeatSeconds, kRepeatSeconds);
}

void BtnAnim::StartShake() {
  step = angle;
  time = 0.0f;
}

void BtnAnim::Update() {
  if (step <= 0.0f) return;
  // The cosine of 0 is 1, so a swing begins at the full angle.
  transform().SetLocalEulerAngles({0.0f, 0.0f, step * std::cos(time)});
  step -= kFadePerSecond * Time::deltaTime();
  time += kPhasePerFrame;  // per frame, not per second: the swing's pace follows the frame rate
}

void BtnAnim::OnDisable() {
  Tweens::Kill(transform());
  CancelInvoke();
}

}  // namespace cacao
