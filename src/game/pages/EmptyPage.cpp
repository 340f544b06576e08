#include "game/pages/EmptyPage.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/PageSounds.h"
#include "game/core/UIManager.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(EmptyPage)

void EmptyPage::Fields(JsonFields& f) { f("closeBtn", closeBtn)("frame", frame); }

void EmptyPage::OnEnter() {
  PageSounds::Open();
  if (RectTransform* r = frame.get()) {
    r->SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(*r, 1.0f, 0.2f).SetEase(Ease::OutBack);
  }
  AddEvent();
}

void EmptyPage::OnExit() {
  RemoveEvent();
  PageSounds::Close();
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
