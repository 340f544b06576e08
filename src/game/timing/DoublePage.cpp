/*
 * Shows the stored double-earnings clock and offers more of it for a rewarded video. The page
 * holds no time of its own: Update redraws from GameData, and the grant writes there, so the bar
 * follows the stored value. Entering wires the buttons, leaving unwires them.
 */
#include "game/timing/DoublePage.h"

#include <string>

#include "engine/scene/SceneFields.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/TipHook.h"
#include "game/core/TipIds.h"
#include "game/core/UIManager.h"
#include "game/localization/LocalizationText.h"
#include "game/services/PluginManager.h"
#include "game/state/GameData.h"
#include "game/state/GloBalModel.h"
#include "game/timing/GameTimer.h"
#include "game/timing/PlaneTween.h"
#include "game/timing/TimeManager.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(DoublePage)

namespace {
// One callback for every grant, whatever page asked: the reward is the stored clock's.
void OnDoubleGranted(bool earned) {
  if (!earned) {
    TipHook::Show(TipIds::tip_video_not_ready);
    return;
  }
  PluginManager::Instance()->Event_AdsPos("double_coin");
  GameData::SetDoubleEarningsTime(GameData::DoubleEarningsTime() + GloBalModel::Config(GlobalNum::DoubleOutputTime));
  UIManager::Instance().PopPanel();
}
}  // namespace

void DoublePage::Fields(JsonFields& f) {
  f("closeBtn", closeBtn)("yesBtn", yesBtn)("plane", plane)("valueProgress", valueProgress)("valueTime", valueTime);
  f("maxValue", maxValue)("desText", desText);
}

void DoublePage::OnEnter() {
  PlaneTween::In(plane);
  // Read before Update runs below, which divides by it.
  maxValue = GloBalModel::Config(GlobalNum::DoubleOutputMaxTime);
  if (desText) {
    // Whole minutes and whole hours, with the remainder dropped: 600 seconds fill in as 10, and a
    // maximum of 7200 as 2.
    desText->replaceParams = {std::to_string(static_cast<int>(GloBalModel::Config(GlobalNum::DoubleOutputTime)) / 60),
                              std::to_string(static_cast<int>(maxValue) / 3600)};
    desText->Refresh();
  }
  PageSounds::Open();
  AddEvent();
  Update();  // drawn full from the first frame
}

void DoublePage::Update() {
  const float left = GameData::DoubleEarningsTime();
  // A maximum of 0 draws an empty bar instead of dividing by zero.
  if (valueProgress) valueProgress->fillAmount = maxValue > 0.0f ? left / maxValue : 0.0f;
  if (valueTime) valueTime->text = GameTimer::FormatTime2(static_cast<int>(left));
}

// The cooldown starts on every exit, after a grant as well as after the close button, since both
// pop the panel.
void DoublePage::OnExit() {
  PageSounds::Close();
  TimeManager::Instance().CloseDoubleSpeed(GloBalModel::Config(GlobalNum::DoubleOutput_CDTime));
  RemoveEvent();
  PlaneTween::OutAndDestroy(plane, gameObject());
}

void DoublePage::AddEvent() { ConnectButtons(true); }

void DoublePage::RemoveEvent() { ConnectButtons(false); }

void DoublePage::ConnectButtons(bool connect) {
  WireButton(yesBtn, this, &DoublePage::OnYesClicked, connect);
  WireButton(closeBtn, this, &DoublePage::OnCloseClicked, connect);
}

void DoublePage::OnYesClicked() { PluginManager::Instance()->ShowRewardsAd(&OnDoubleGranted); }

void DoublePage::OnCloseClicked() { UIManager::Instance().PopPanel(); }

}  // namespace cacao
