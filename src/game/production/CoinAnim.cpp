/*
 * Moves a coin along a parabola worked out from its age, then recycles it. InitItem must run at
 * every reuse, as it sets start point, throw and age.
 */
#include "game/production/CoinAnim.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "engine/time/Time.h"
#include "game/core/ObjectPoolMag.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(CoinAnim)

void CoinAnim::Fields(JsonFields& f) {
  f("i", i)("pos", pos)("ranX", ranX)("ranY", ranY)("iniX", iniX)("iniY", iniY)("parent", parent);
}

void CoinAnim::InitItem(Transform& par) {
  RandomStream& random = Random::Cosmetic();
  ranX = static_cast<float>(random.Range(-3, 3));
  ranY = static_cast<float>(random.Range(-20, -10));
  i = 0.0f;
  const glm::vec3 at = par.position();
  iniX = at.x;
  iniY = at.y;
  pos.z = at.z - 1.0f;
}

void CoinAnim::Update() {
  const float x = iniX + ranX * i;
  // Example: with ranY at -20, after 0.5 s the rise of 2.5 and the fall of 2.5 cancel out, and the
  // coin is back at iniY.
  const float y = iniY + kThrowSpeed * i + (ranY / 2.0f) * i * i;
  transform().SetPosition({x, y, pos.z});
  pos.x = x;
  pos.y = y;
  i += Time::deltaTime();
  if (i > kFallSeconds) ObjectPoolMag::Instance().RecycleObj(&gameObject());
}

}  // namespace cacao
