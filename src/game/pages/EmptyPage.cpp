/*
 * Runs a pop-up page between its enter and exit calls: entering plays the sound, brings the frame
 * in and connects the close button, and exiting disconnects it, plays the other sound and destroys
 * the object. A click on the button only asks UIManager to pop, and the clean-up is left to
 * OnExit.
 */
#include "game/pages/EmptyPage.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "game/core/PageSounds.h"
#include "game/core/UIManager.h"
#include "game/timing/PlaneTween.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(EmptyPage)

void EmptyPage::Fields(JsonFields& f) { f("closeBtn", closeBtn)("frame", frame); }

void EmptyPage::OnEnter() {
  PageSounds::Open();
  PlaneTween::In(frame);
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
