/*
 * Runs the page where the player takes the free-coin car's coins. Open shows it only while the car
 * is free and no such page is up; entering fixes the offer, and Grant later pays that same value.
 * In the tutorial the coins come without a video, otherwise only after an earned one. Both taking
 * and closing send the car back and pop the panel.
 */
#include "game/timing/FreeCoinPlane.h"

#include "engine/scene/SceneFields.h"
#include "game/core/ButtonWiring.h"
#include "game/core/GuideHook.h"
#include "game/core/PageSounds.h"
#include "game/core/TipHook.h"
#include "game/core/TipIds.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/production/CollectEffect.h"
#include "game/services/PluginManager.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"
#include "game/state/Tally.h"
#include "game/timing/FreeCoinOffer.h"
#include "game/timing/PlaneTween.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideStep.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(FreeCoinPlane)

namespace {
constexpr const char* kAdPosition = "free_coin";
constexpr const char* kTutorialDone = "Tutorial:free_coin_complete";

bool IsOpen() {
  for (UIBase* panel : UIManager::Instance().OpenPanels()) {
    if (auto* page = dynamic_cast<FreeCoinPlane*>(panel); page && page->isActiveAndEnabled()) return true;
  }
  return false;
}
}  // namespace

void FreeCoinPlane::Fields(JsonFields& f) {
  f("closeBtn", closeBtn)("valueText", valueText)("yesBtn", yesBtn)("videoIcon", videoIcon)("plane", plane);
  f("yesText", yesText)("value", value);
}

void FreeCoinPlane::Open() {
  const auto& car = FreeCoinCarScript::Instance;
  if (!car || !car->isFree || IsOpen()) return;
  UIManager::Instance().PushPanel(UIType::FreeCoinPlane);
}

void FreeCoinPlane::OnEnter() {
  open_ = true;
  PageSounds::Open();
  // The callback holds a Ref and tests it, since the page may be gone before the tween completes.
  PlaneTween::In(plane).OnComplete([self = Ref<FreeCoinPlane>(this)] {
    if (self) self->TutorialHook();
  });
  AddEvent();
  InitValue();
}

// Acts only at the TapCar step, and moves the guide on to TakeCoins before pointing it at the
// button, so a second run does nothing.
void FreeCoinPlane::TutorialHook() {
  if (GuideData::GuideCount() != GuideStep::TapCar) return;
  if (videoIcon) videoIcon->SetActive(false);
  // Without the video icon the label takes the whole button, keeping off its border by as
  // much as on its right and top, as every button's label does.
  if (RectTransform* label = yesText.get()) label->SetOffsetMin(-label->offsetMax());
  GuideData::SetGuideCount(GuideStep::TakeCoins);
  if (RectTransform* button = yesBtn ? yesBtn->gameObject().rectTransform<RectTransform>() : nullptr) {
    GuideHook::GuideClick(*button, glm::vec3(0.0f));
  }
}

// Worked out once per opening, so the amount paid is the amount shown even if prices change
// meanwhile.
void FreeCoinPlane::InitValue() {
  value = FreeCoinOffer::Current();
  if (valueText) valueText->text = NumUtil::NumToString(value);
}

void FreeCoinPlane::OnExit() {
  // Cleared as soon as the page leaves, because the object can outlive that moment while the plane
  // tweens out; a live Ref alone does not prove the offer still stands.
  open_ = false;
  PageSounds::Close();
  RemoveEvent();
  PlaneTween::OutAndDestroy(plane, gameObject());
}

void FreeCoinPlane::AddEvent() { ConnectButtons(true); }

void FreeCoinPlane::RemoveEvent() { ConnectButtons(false); }

void FreeCoinPlane::ConnectButtons(bool connect) {
  WireButton(yesBtn, this, &FreeCoinPlane::OnYesClicked, connect);
  WireButton(closeBtn, this, &FreeCoinPlane::ClosePage, connect);
}

// With no button to return until the guide is over, the back action cannot close the page in the
// middle of the tutorial.
Button* FreeCoinPlane::BackButton() { return GuideData::GuideCount() == GuideData::kOver ? closeBtn.get() : nullptr; }

void FreeCoinPlane::ClosePage() {
  UIManager::Instance().PopPanel();
  if (const auto& car = FreeCoinCarScript::Instance) car->MoveBack();
}

void FreeCoinPlane::OnYesClicked() {
  // Until the guide is over the coins are granted directly, and only then is the next guide step
  // shown.
  if (GuideData::GuideCount() != GuideData::kOver) {
    Grant();
    GuideHook::ShowGuide();
    PluginManager::Instance()->CustomEvent(kTutorialDone);
    return;
  }
  PluginManager::Instance()->ShowRewardsAd([self = Ref<FreeCoinPlane>(this)](bool earned) {
    // An unearned video leaves the page open and the offer standing, so the player can try again.
    if (!earned) {
      TipHook::Show(TipIds::tip_video_not_ready);
      return;
    }
    // Closed while the video played (or already paid): the offer is gone with the page.
    if (!self || !self->open_) return;
    PluginManager::Instance()->Event_AdsPos(kAdPosition);
    self->Grant();
  });
}

// The flying coins start from the button, so they are launched while the page is still up. The
// tally is added before the coins are set, so that it goes out with their save.
void FreeCoinPlane::Grant() {
  if (yesBtn) CollectEffect::CollectCoin(yesBtn->transform().position(), kFlyingCoins);
  Tally::Add(Tally::Count::FreeCoinCars);  // saved with the coins
  GameData::SetGameCoin(GameData::GameCoin() + value);
  if (const auto& car = FreeCoinCarScript::Instance) car->MoveBack(value);
  UIManager::Instance().PopPanel();
}

}  // namespace cacao
