/*
 * Raises a text at constant speed, with its height computed from the time since Init.
 */
#include "game/production/CoinTextAnim.h"

#include "engine/scene/SceneFields.h"
#include "engine/time/Time.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(CoinTextAnim)

void CoinTextAnim::Fields(JsonFields& f) { f("i", i)("pos", pos)("iniY", iniY); }

// Takes the current position as the start, so place the text first.
void CoinTextAnim::Init() {
  i = 0.0f;
  pos = transform().position();
  iniY = pos.y;
}

void CoinTextAnim::Update() {
  pos.y = iniY + kRiseSpeed * i;
  transform().SetPosition(pos);
  i += Time::deltaTime();
}

}  // namespace cacao
