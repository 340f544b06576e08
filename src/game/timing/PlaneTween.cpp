/*
 * Animates a page's frame in and out by scale, or by opacity when reduced motion is on, and can
 * destroy the page afterwards. OutAndDestroy builds on Out, which reports the end through a
 * callback; the tweens run after these calls return, so objects are held by Ref.
 */
#include "game/timing/PlaneTween.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/state/PlayerSettings.h"

namespace cacao {

namespace {
// Adds the CanvasGroup on first use, so a page's template does not need one for fading.
CanvasGroup& GroupOf(RectTransform& plane) {
  CanvasGroup* group = plane.gameObject().GetComponent<CanvasGroup>();
  return group ? *group : *plane.gameObject().AddComponent<CanvasGroup>();
}

Tween FadeTo(RectTransform& plane, float alpha, float seconds) {
  CanvasGroup& group = GroupOf(plane);
  // The getter and setter may run after the group has been destroyed; they then read 0 and write
  // nothing.
  Ref<CanvasGroup> held(&group);
  return Tweens::To(
      group, [held] { return held ? held->alpha : 0.0f; },
      [held](float a) {
        if (held) held->alpha = a;
      },
      alpha, seconds);
}
}  // namespace

Tween PlaneTween::In(const RectRef& plane) {
  RectTransform* r = plane.get();
  if (!r) return {};
  if (PlayerSettings::ReducedMotion()) {
    // The fade reads its start from the group, so the frame has to be made transparent first.
    GroupOf(*r).alpha = 0.0f;
    return FadeTo(*r, 1.0f, kSeconds);
  }
  r->SetLocalScale(glm::vec3(0.0f));
  return Tweens::Scale(*r, 1.0f, kSeconds).SetEase(Ease::OutBack);
}

void PlaneTween::Out(const RectRef& plane, float seconds, std::function<void()> gone) {
  RectTransform* r = plane.get();
  if (!r) {
    // The callback runs even without a frame, otherwise such a page would never be destroyed.
    gone();
    return;
  }
  Tween leaving = PlayerSettings::ReducedMotion() ? FadeTo(*r, 0.0f, seconds)
                                                  : Tweens::Scale(*r, 0.0f, seconds).SetEase(Ease::InBack);
  leaving.OnComplete([gone = std::move(gone)] { gone(); });
}

void PlaneTween::OutAndDestroy(const RectRef& plane, GameObject& page) {
  // If the page has been destroyed by other means during the tween, the empty Ref prevents a
  // second Destroy.
  Ref<GameObject> leaving(&page);
  Out(plane, kSeconds, [leaving] {
    if (GameObject* object = leaving.get()) object->world().Destroy(object);
  });
}

}  // namespace cacao
