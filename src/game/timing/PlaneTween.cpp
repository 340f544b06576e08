#include "game/timing/PlaneTween.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace cacao {

namespace {
constexpr float kSeconds = 0.2f;
}

void PlaneTween::In(const RectRef& plane) {
  if (RectTransform* r = plane.get()) {
    r->SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(*r, 1.0f, kSeconds).SetEase(Ease::OutBack);
  }
}

void PlaneTween::OutAndDestroy(const RectRef& plane, GameObject& page) {
  RectTransform* r = plane.get();
  if (!r) {
    page.world().Destroy(&page);
    return;
  }
  Ref<GameObject> gone(&page);
  Tweens::Scale(*r, 0.0f, kSeconds).SetEase(Ease::InBack).OnComplete([gone] {
    if (GameObject* object = gone.get()) object->world().Destroy(object);
  });
}

}  // namespace cacao
