/*
 * Shows the coins owed for time away and pays them once or, after a rewarded video, twice.
 * InitValue() fills the texts from a fresh OfflineReward, with the amounts overridden by what
 * waits in the save. Both buttons end in Pay(), which takes the coins from the save and not from
 * the page's own coinValue, then pops the panel. The buttons are wired from OnEnter() to OnExit().
 */
#include "game/timing/OfflinePage.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/TipHook.h"
#include "game/core/TipIds.h"
#include "game/core/UIManager.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/production/CollectEffect.h"
#include "game/services/PluginManager.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"
#include "game/state/RateText.h"
#include "game/timing/OfflinePending.h"
#include "game/timing/TimeText.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(OfflinePage)

namespace {
constexpr int kFlyingCoins = 20;
const glm::vec4 kSlowest{0.80f, 0.20f, 0.12f, 1.0f};

// Replaces the parameters even when none are given, so a line used before keeps no old numbers.
void Say(const Ref<LocalizationText>& line, const char* id, std::vector<std::string> params = {}) {
  if (!line) return;
  line->id = id;
  line->replaceParams = std::move(params);
  line->Refresh();
}
}  // namespace

void OfflinePage::Fields(JsonFields& f) {
  f("closeBtn", closeBtn)("receBtn", receBtn)("valueText", valueText)("cointran", cointran)("coinValue", coinValue);
  f("plane", plane)("awayText", awayText)("clockText", clockText)("farmersText", farmersText);
  f("forkliftsText", forkliftsText)("trucksText", trucksText)("slowestText", slowestText);
}

void OfflinePage::InitValue(int value) {
  // The value is 0 when only an earlier absence's pay is shown again: the coins then come out as 0
  // and are replaced below, while the chain and its slowest link still describe the factory as it
  // is now.
  reward_ = OfflineReward::For(value);
  // The save holds what is owed (this absence and any earlier one not yet taken): the page
  // shows and pays that.
  if (const std::optional<OfflinePending> pending = OfflinePending::Load()) {
    reward_.coinValue = pending->coins;
    reward_.awaySeconds = pending->awaySeconds;
    reward_.countedSeconds = pending->countedSeconds;
  }
  coinValue = reward_.coinValue;
  if (valueText) valueText->text = NumUtil::NumToString(coinValue);
  // With a cap of 7200 s, 10000 s away names both durations; 3600 s away is counted in full and
  // names one.
  if (reward_.countedSeconds < reward_.awaySeconds) {
    Say(awayText, LocalizationIds::ui_offline_away_counted,
        {TimeText::Duration(reward_.awaySeconds), TimeText::Duration(reward_.countedSeconds)});
  } else {
    Say(awayText, LocalizationIds::ui_offline_away, {TimeText::Duration(reward_.awaySeconds)});
  }
  const bool checked = PluginManager::Instance()->worldTime().timeIsOK();
  // The line is switched both ways, as InitValue() can run again on a page that is already open.
  if (clockText) clockText->gameObject().SetActive(!checked);
  if (!checked) Say(clockText, LocalizationIds::ui_offline_clock_unchecked);
  ShowBreakdown();
}

// The three links the pay reckons with, the slowest in red with the row that lifts it.
void OfflinePage::ShowBreakdown() {
  const ChainThroughput& c = reward_.chain;
  Say(farmersText, LocalizationIds::ui_offline_farmers, {RateText::PerSecond(c.farmers)});
  Say(forkliftsText, LocalizationIds::ui_offline_forklifts, {RateText::PerSecond(c.forklifts)});
  Say(trucksText, LocalizationIds::ui_offline_trucks, {RateText::PerSecond(c.trucks)});
  const auto mark = [&](const Ref<LocalizationText>& line, ChainLink link) {
    if (line && line->text() && reward_.slowest == link) line->text()->color = kSlowest;
  };
  mark(farmersText, ChainLink::Farmers);
  mark(forkliftsText, ChainLink::Forklifts);
  mark(trucksText, ChainLink::Trucks);
  // The row whose next level adds to the slowest link: more of its vehicles or people
  // (the rows' titles are their sheets' "_Name" texts).
  const auto hint = [&](const char* id, const char* rowTitle) {
    Say(slowestText, id, {std::string(LocalizationControl::Instance().GetString(rowTitle))});
  };
  // The default case is the farmers': OfflineReward::For() sets no link but these three.
  switch (reward_.slowest) {
    case ChainLink::Forklifts:
      hint(LocalizationIds::ui_offline_slowest_forklifts, "NumberOfFroklifts_Name");
      break;
    case ChainLink::Trucks:
      hint(LocalizationIds::ui_offline_slowest_trucks, "NumberOfTrucks_Name");
      break;
    default:
      hint(LocalizationIds::ui_offline_slowest_farmers, "NumberOfWorkers_Name");
      break;
  }
}

void OfflinePage::OnEnter() {
  PageSounds::Open();
  AddEvent();
}

void OfflinePage::OnExit() {
  PageSounds::Close();
  RemoveEvent();
  // Comes last, since unwiring still needs the page and its buttons.
  gameObject().world().Destroy(&gameObject());
}

void OfflinePage::OnPause() { Log::Info("暂停"); }
void OfflinePage::OnResume() { Log::Info("恢复"); }

void OfflinePage::AddEvent() { ConnectButtons(true); }

void OfflinePage::RemoveEvent() { ConnectButtons(false); }

void OfflinePage::ConnectButtons(bool connect) {
  WireButton(closeBtn, this, &OfflinePage::OnCloseClicked, connect);
  WireButton(receBtn, this, &OfflinePage::OnReceClicked, connect);
}

// Declining the video still pays the single amount; the back key leads to this button too.
void OfflinePage::OnCloseClicked() {
  PluginManager::Instance()->CustomEvent("offline_cash_close");
  Pay(1.0f);
}

void OfflinePage::OnReceClicked() {
  // The video can outlast the page, so the callback holds a Ref it can test instead of a bare
  // this. A late callback must not reach Pay(), which pops a panel without naming which one.
  Ref<OfflinePage> self(this);
  PluginManager::Instance()->ShowRewardsAd([self](bool earned) {
    // Without a finished video nothing is paid and the page stays open, so the player can try
    // again or close it for the single amount.
    if (!earned) {
      TipHook::Show(TipIds::tip_video_not_ready);
      return;
    }
    if (!self) return;  // the page closed while the video played
    PluginManager::Instance()->Event_AdsPos("offline_earning_double");
    PluginManager::Instance()->CustomEvent("offline_cash_claim");
    self->Pay(2.0f);
  });
}

void OfflinePage::Pay(float multiplier) {
  // With 500 coins waiting, a multiplier of 2 adds 1000 to the balance, while the tally of earned
  // coins grows by 500. The call also clears what waits, so a second one would find nothing and
  // add nothing.
  OfflinePending::Pay(multiplier);
  // Starts at the claim button for either way of closing, and comes before the pop because it
  // reads the button's position.
  if (receBtn) CollectEffect::CollectCoin(receBtn->transform().position(), kFlyingCoins);
  UIManager::Instance().PopPanel();
}

}  // namespace cacao
