/*
 * Answers a click with a scale tween and a sound, each behind its own switch. A Button on the same
 * object that is not interactable stops both; an object without a Button gets both.
 */
#include "game/pages/ButtonEffect.h"

#include "engine/audio/AudioClipField.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(ButtonEffect)

void ButtonEffect::Fields(JsonFields& f) {
  f("enableScaleEffect", enableScaleEffect)("initScale", initScale)("ifPlayerSoundEffect", ifPlayerSoundEffect);
  f("scale", scale)("during", during)("soundClip", soundClip);
}

void ButtonEffect::OnPointerClick(const PointerEvent&) {
  if (const Button* button = gameObject().GetComponent<Button>(); button && !button->IsInteractable()) return;
  if (enableScaleEffect) {
    // Each way takes half of the time: with the defaults 0.15 s down to 0.93 and 0.15 s back to 1.
    const float half = during * 0.5f;
    Transform& t = transform();
    const glm::vec3 rest = initScale;
    Tweens::Scale(t, initScale * scale, half).OnComplete([&t, rest, half] {
      Tweens::Scale(t, rest, half).SetEase(Ease::OutBack);
    });
  }
  if (ifPlayerSoundEffect && soundClip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(soundClip, 1.0f, 0.0f);
  }
}

}  // namespace cacao
