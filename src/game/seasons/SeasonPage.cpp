#include "game/seasons/SeasonPage.h"

#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/SceneFields.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/UIManager.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/seasons/SeasonForecast.h"
#include "game/seasons/SeasonSale.h"
#include "game/state/NumUtil.h"
#include "game/state/Season.h"
#include "game/state/TableCheck.h"
#include "game/timing/PlaneTween.h"
#include "game/upgrades/ShortTime.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SeasonPage)

namespace {

// "1.10": a multiplier as the page writes it, two decimals.
std::string MultiplierText(double multiplier) {
  char buffer[32];
  const auto [end, error] = NumberText::Fixed(buffer, buffer + sizeof buffer, multiplier, 2);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

// A time as the rows write it, held together: a line of the forecast never ends inside one
// ("4 h" here, "58 min" on the next line reads as two figures).
std::string Unbroken(double seconds) {
  std::string time;
  for (char c : ShortTime::Text(seconds)) {
    if (c == ' ')
      time += "\u00A0";
    else
      time += c;
  }
  return time;
}

void Fill(LocalizationText* text, const char* id, std::vector<std::string> params) {
  if (!text) return;
  text->id = id;
  text->replaceParams = std::move(params);
  text->Refresh();
}

}  // namespace

void SeasonPage::Fields(JsonFields& f) {
  f("closeBtn", closeBtn)("plane", plane)("figures", figures)("beansText", beansText)("gainText", gainText);
  f("multiplierText", multiplierText)("forecastText", forecastText)("sellBtn", sellBtn)("confirm", confirm);
  f("confirmSellBtn", confirmSellBtn)("keepBtn", keepBtn);
}

void SeasonPage::OnEnter() {
  PlaneTween::In(plane);
  if (figures) figures->SetActive(true);
  if (confirm) confirm->SetActive(false);
  ShowFigures();
  PageSounds::Open();
  AddEvent();
}

void SeasonPage::OnExit() {
  PageSounds::Close();
  RemoveEvent();
  PlaneTween::OutAndDestroy(plane, gameObject());
}

void SeasonPage::AddEvent() { ConnectButtons(true); }

void SeasonPage::RemoveEvent() { ConnectButtons(false); }

void SeasonPage::ConnectButtons(bool connect) {
  WireButton(closeBtn, this, &SeasonPage::OnCloseClicked, connect);
  WireButton(sellBtn, this, &SeasonPage::OnSellClicked, connect);
  WireButton(confirmSellBtn, this, &SeasonPage::OnConfirmClicked, connect);
  WireButton(keepBtn, this, &SeasonPage::OnKeepClicked, connect);
}

void SeasonPage::Update() {
  if (!Confirming() && Season::BeansASaleGivesNow() != shownGain_) ShowFigures();
}

void SeasonPage::ShowFigures() {
  const int beans = Season::Beans();
  const int gain = Season::BeansASaleGivesNow();
  shownGain_ = gain;
  Fill(beansText.get(), LocalizationIds::season_beans_held, {NumUtil::NumToString(static_cast<std::int64_t>(beans))});
  Fill(gainText.get(), LocalizationIds::season_beans_gain, {NumUtil::NumToString(static_cast<std::int64_t>(gain))});
  Fill(multiplierText.get(), LocalizationIds::season_multiplier,
       {MultiplierText(Season::IncomeMultiplier()), MultiplierText(Season::MultiplierFor(beans + gain))});
  ShowForecast(beans + gain);
  // The page may be opened from elsewhere (a developer's --open-page): it sells only while
  // the office offers it.
  if (sellBtn) sellBtn->gameObject().SetActive(Season::SaleOffered());
}

void SeasonPage::ShowForecast(int beansAfter) {
  if (!forecastText) return;
  if (!plainSeason_) plainSeason_ = SeasonForecast::Season(1.0);
  // Broken tables that never reach the last stage give no figure rather than a wrong one.
  forecastText->gameObject().SetActive(plainSeason_->reached);
  if (!plainSeason_->reached) return;
  const double now = plainSeason_->seconds / Season::IncomeMultiplier();
  const double next = plainSeason_->seconds / Season::MultiplierFor(beansAfter);
  Fill(forecastText.get(), LocalizationIds::season_forecast,
       {std::to_string(TableCheck::kLastStage), Unbroken(next), Unbroken(now)});
}

bool SeasonPage::Confirming() const { return confirm && confirm->activeSelf(); }

void SeasonPage::OnSellClicked() {
  if (!Season::SaleOffered()) return;
  if (figures) figures->SetActive(false);
  if (confirm) confirm->SetActive(true);
}

void SeasonPage::OnConfirmClicked() {
  // A second press before the world is rebuilt (two taps in one frame) sells nothing more.
  if (sold_ || !Confirming() || !Season::SaleOffered()) return;
  sold_ = true;
  SeasonSale::Sell();
}

void SeasonPage::OnKeepClicked() { UIManager::Instance().PopPanel(); }

void SeasonPage::OnCloseClicked() { UIManager::Instance().PopPanel(); }

}  // namespace cacao
