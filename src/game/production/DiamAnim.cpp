#include "game/production/DiamAnim.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(DiamAnim)

namespace {
constexpr int kPopReach = 150;  // the pop's offset is drawn from [-150, 150) on each axis
constexpr float kPopSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kFlightSeconds = 0.4f;
}  // namespace

void DiamAnim::Fields(JsonFields& f) { f("parent", parent)("diaStart", diaStart)("diaEnd", diaEnd); }

void DiamAnim::InitItem(RectTransform& rect) {
  auto* self = gameObject().rectTransform<RectTransform>();
  GameObject* counter = World::Current().Find(kCounterName);
  RectTransform* end = counter ? counter->rectTransform<RectTransform>() : nullptr;
  if (!self || !end) {
    gameObject().world().Destroy(&gameObject());
    return;
  }
  diaEnd.object = Ref<GameObject>(counter);
  diaStart.object = Ref<GameObject>(&rect.gameObject());
  self->SetParent(end, true);
  const glm::vec3 scale = self->localScale();
  self->SetLocalScale({1.0f, 1.0f, scale.z});
  // Out of the button that granted it: its start is where the button is on screen (the
  // button's own anchored position means nothing under the counter).
  self->SetPosition(rect.position());
  RandomStream& random = Random::Cosmetic();
  const glm::vec2 pop(random.Range(-kPopReach, kPopReach), random.Range(-kPopReach, kPopReach));
  Ref<GameObject> diamond(&gameObject());
  Tweens::Sequence()
      .Append(Tweens::AnchoredMove(*self, pop, kPopSeconds).SetRelative())
      .AppendInterval(kRestSeconds)
      .Append(Tweens::Move(*self, end->position(), kFlightSeconds))
      .OnComplete([diamond] {
        if (GameObject* gone = diamond.get()) gone->world().Destroy(gone);
      })
      .SetTarget(gameObject());
}

}  // namespace cacao
