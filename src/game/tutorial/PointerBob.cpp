#include "game/tutorial/PointerBob.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/serialize/JsonFields.h"
#include "engine/time/Time.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(PointerBob)

void PointerBob::Fields(JsonFields& f) { f("height", height)("period", period)("rest", rest); }

// Real time: the pointer keeps moving while a video holds the game's clock.
void PointerBob::Update() {
  if (period <= 0.0f) return;
  phase_ = std::fmod(phase_ + Time::unscaledDeltaTime() / period, 1.0f);
  const float lift = height * std::abs(std::sin(phase_ * std::numbers::pi_v<float>));
  const glm::vec3 at = transform().localPosition();
  transform().SetLocalPosition({at.x, rest + lift, at.z});
}

}  // namespace cacao
