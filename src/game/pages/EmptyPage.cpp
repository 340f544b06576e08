#include "game/pages/EmptyPage.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/UIManager.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(EmptyPage)

namespace {
constexpr const char* kOpenSound = "Audio/ui_open";
constexpr const char* kCloseSound = "Audio/ui_close";

void Play(const char* sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(sound);
}
}  // namespace

void EmptyPage::Fields(JsonFields& f) { f("closeBtn", closeBtn)("frame", frame); }

void EmptyPage::OnEnter() {
  Play(kOpenSound);
  if (RectTransform* r = frame.get()) {
    r->SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(*r, 1.0f, 0.2f).SetEase(Ease::OutBack);
  }
  AddEvent();
}

void EmptyPage::OnExit() {
  RemoveEvent();
  Play(kCloseSound);
  gameObject().world().Destroy(&gameObject());
}

void EmptyPage::AddEvent() {
  if (closeBtn) closeBtn->onClick.AddListener(UIAction<>::Of(this, &EmptyPage::OnCloseClicked));
}

void EmptyPage::RemoveEvent() {
  if (closeBtn) closeBtn->onClick.RemoveListener(UIAction<>::Of(this, &EmptyPage::OnCloseClicked));
}

void EmptyPage::OnCloseClicked() { UIManager::Instance().PopPanel(); }

}  // namespace cacao
