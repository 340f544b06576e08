#include "app/SimulatedPlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/pages/MainPage.h"
#include "game/state/AreaModel.h"
#include "game/state/GameData.h"
#include "game/state/SheetLevel.h"
#include "game/state/TableCheck.h"
#include "game/state/ValueModel.h"
#include "game/timing/DoublePage.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/OfflinePage.h"
#include "game/timing/SpeedPlane.h"
#include "game/upgrades/LevelWorth.h"
#include "game/upgrades/UpgradeItem.h"
#include "game/upgrades/UpgradePage.h"

namespace cacao {
namespace {

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
bool Shown(const Ref<Button>& button) { return button && button->gameObject().activeInHierarchy(); }

// A press as a finger's: only on a button the player can see and that takes taps.
bool PressIfShown(const Ref<Button>& button) {
  if (!Shown(button) || !button->interactable) return false;
  button->Press();
  return true;
}

UIBase* TopPanel() {
  const std::vector<UIBase*> panels = UIManager::Instance().OpenPanels();
  return panels.empty() ? nullptr : panels.back();
}

// The reward page in front, answered yes (a video watched) or closed.
template <class Page, class Yes>
bool Answer(UIBase* top, Yes yes, bool take) {
  auto* page = dynamic_cast<Page*>(top);
  if (!page) return false;
  if (!(take && PressIfShown(page->*yes))) PressIfShown(page->closeBtn);
  return true;
}

// An area whose page was never opened has no stage stored yet; its page shows stage 1 and
// stores it on opening.
int AreaStage(const char* area) { return std::max(1, GameData::GetLevelValue(area)); }

// A row the area's page lets the player buy now: unlocked, below the last level, and not
// held at the stage's maximum.
struct OpenRow {
  std::string area, sheet;
  int level = 0;
  float cost = 0.0f;
};

std::vector<OpenRow> OpenRows() {
  std::vector<OpenRow> rows;
  for (const char* area : TableCheck::kAreas) {
    const int stage = AreaStage(area);
    for (const AreaVO& entry : AreaModel::Instance().GetValueByName(area)) {
      const int level = SheetLevel::Read(entry.SheetName);
      const ValueVO* row = ValueModel::Instance().GetValueByLevel(entry.SheetName, level);
      if (!row || row->Stage > stage) continue;
      if (!ValueModel::Instance().GetValueByLevel(entry.SheetName, level + 1)) continue;
      if (level >= row->StageMaxLevel && row->Stage == stage) continue;
      rows.push_back({area, entry.SheetName, level, row->Cost});
    }
  }
  return rows;
}

// The page shows its advance button when the rows' levels add up to their stage maxima: a
// row counts against its own stage's maximum in the area's stage, against the next row's
// once the area has moved past its stage, and a locked row against nothing.
bool StageFull(const char* area, int stage) {
  int levels = 0, maxima = 0;
  for (const AreaVO& entry : AreaModel::Instance().GetValueByName(area)) {
    const int level = SheetLevel::Read(entry.SheetName);
    const ValueVO* row = ValueModel::Instance().GetValueByLevel(entry.SheetName, level);
    if (!row) continue;
    const ValueVO* next = ValueModel::Instance().GetValueByLevel(entry.SheetName, level + 1);
    const ValueVO& counted = row->Stage == stage || !next ? *row : *next;
    levels += level;
    maxima += stage < row->Stage ? 0 : counted.StageMaxLevel;
  }
  return levels == maxima;
}

}  // namespace

void SimulatedPlayer::Act() {
  if (AnswerOffer() || TakeMainPageOffer()) return;
  const std::optional<Plan> plan = Choose();
  if (plan && (plan->sheet.empty() || GameData::GameCoin() > plan->cost)) {
    Carry(*plan);
    return;
  }
  // Saving up: back to the world, as a player leaves a page it cannot buy on.
  if (auto* page = dynamic_cast<UpgradePage*>(TopPanel())) PressIfShown(page->closeBtn);
}

bool SimulatedPlayer::AnswerOffer() {
  UIBase* top = TopPanel();
  // A row's free level shows right after the purchase that earned it: taken before the page
  // is left, since leaving it ends the offer.
  if (auto* page = dynamic_cast<UpgradePage*>(top); page && takeOffers_) {
    for (UpgradeItem* row : page->Items()) {
      if (PressIfShown(row->freeBtn)) return true;
    }
  }
  return Answer<SpeedPlane>(top, &SpeedPlane::yesBtn, takeOffers_) ||
         Answer<DoublePage>(top, &DoublePage::yesBtn, takeOffers_) ||
         Answer<FreeCoinPlane>(top, &FreeCoinPlane::yesBtn, takeOffers_) ||
         Answer<OfflinePage>(top, &OfflinePage::receBtn, takeOffers_);
}

// The main page's offers: the free coins while the car waits, a boost while it is offered,
// the double earnings while none run (their countdown shows).
bool SimulatedPlayer::TakeMainPageOffer() const {
  if (!takeOffers_) return false;
  MainPage* main = UIManager::Instance().mainPage.get();
  if (!main || TopPanel() != static_cast<UIBase*>(main)) return false;
  return PressIfShown(main->freeCoinPop) || PressIfShown(main->workerSpeedBtn) || PressIfShown(main->forkliftSpeedBtn) ||
         PressIfShown(main->truckSpeedBtn) || (!Shown(main->doubleBox) && PressIfShown(main->doubleBtn));
}

// An advance costs nothing and opens new rows: taken first.
std::optional<SimulatedPlayer::Plan> SimulatedPlayer::Choose() const {
  if (strategy_ == Strategy::Idle) return std::nullopt;
  if (std::optional<Plan> advance = NextAdvance()) return advance;
  return NextBuy();
}

std::optional<SimulatedPlayer::Plan> SimulatedPlayer::NextAdvance() {
  for (const char* area : TableCheck::kAreas) {
    const int stage = AreaStage(area);
    if (stage < TableCheck::kLastStage && StageFull(area, stage)) return Plan{area, "", 0.0f};
  }
  return std::nullopt;
}

// Greedy takes the soonest payback among the rows that raise the income; a row that raises
// nothing now (a heap, a link that is not the slowest) is tidied up first when it costs less than
// a quarter of that choice, since the stage's advance needs every row; with no row raising the
// income, the cheapest goes first.
std::optional<SimulatedPlayer::Plan> SimulatedPlayer::NextBuy() const {
  constexpr double kFillerShare = 0.25;
  const OpenRow* best = nullptr;
  double bestPayback = std::numeric_limits<double>::infinity();
  const OpenRow* cheapest = nullptr;
  const OpenRow* cheapestIdle = nullptr;
  const std::vector<OpenRow> rows = OpenRows();
  for (const OpenRow& row : rows) {
    if (!cheapest || row.cost < cheapest->cost) cheapest = &row;
    if (strategy_ != Strategy::Greedy) continue;
    const double gain = LevelWorth::IncomeGain(row.sheet, row.level);
    if (!(gain > 0.0)) {
      if (!cheapestIdle || row.cost < cheapestIdle->cost) cheapestIdle = &row;
      continue;
    }
    if (static_cast<double>(row.cost) / gain < bestPayback) {
      bestPayback = static_cast<double>(row.cost) / gain;
      best = &row;
    }
  }
  const OpenRow* chosen = best ? best : cheapest;
  if (best && cheapestIdle && static_cast<double>(cheapestIdle->cost) < kFillerShare * static_cast<double>(best->cost)) {
    chosen = cheapestIdle;
  }
  if (!chosen) return std::nullopt;
  return Plan{chosen->area, chosen->sheet, chosen->cost};
}

// The area's page in front, then the press; another page in front is closed first.
void SimulatedPlayer::Carry(const Plan& plan) {
  UIBase* top = TopPanel();
  auto* page = dynamic_cast<UpgradePage*>(top);
  if (page && page->type == plan.area) {
    Press(*page, plan);
  } else if (page) {
    PressIfShown(page->closeBtn);
  } else if (top && top == static_cast<UIBase*>(UIManager::Instance().mainPage.get())) {
    UpgradePage::OpenForArea(plan.area);
  }
}

void SimulatedPlayer::Press(UpgradePage& page, const Plan& plan) {
  if (plan.sheet.empty()) {
    PressIfShown(page.advancedBtn);
    return;
  }
  for (UpgradeItem* row : page.Items()) {
    if (row->_sheetName != plan.sheet) continue;
    if (PressIfShown(row->UpgradeBtn)) return;
    // The row offers its level only for a video: closing the page ends that offer.
    if (Shown(row->freeBtn)) PressIfShown(page.closeBtn);
    return;
  }
}

}  // namespace cacao
