#include "app/SimulatedPlayer.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "app/PlayerEye.h"
#include "app/RewardOffers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ChoiceRow.h"
#include "game/core/UIManager.h"
#include "game/goals/AchievementPage.h"
#include "game/goals/DiamondShop.h"
#include "game/goals/DiamondShopPage.h"
#include "game/goals/DiamondShopRow.h"
#include "game/pages/MainPage.h"
#include "game/seasons/SeasonPage.h"
#include "game/state/AreaModel.h"
#include "game/state/AreaNames.h"
#include "game/state/GameData.h"
#include "game/state/Season.h"
#include "game/state/SheetLevel.h"
#include "game/state/TableCheck.h"
#include "game/state/ValueModel.h"
#include "game/timing/DoublePage.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/OfflinePage.h"
#include "game/timing/SpeedPlane.h"
#include "game/upgrades/BuyAmount.h"
#include "game/upgrades/LevelWorth.h"
#include "game/upgrades/UpgradeItem.h"
#include "game/upgrades/UpgradePage.h"

namespace cacao {
namespace {

// The reward page in front answered: yes (a video watched) when the player takes offers and
// the button shows, else closed. True when the video was asked for.
bool Answer(const Ref<Button>& yes, const Ref<Button>& close, bool take) {
  if (take && PlayerEye::PressIfShown(yes)) return true;
  PlayerEye::PressIfShown(close);
  return false;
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

// What the player who spends diamonds buys next: the lasting sales bonus while it is below its
// cap (saving up for it), then the first other item the shop offers that the diamonds pay for.
const DiamondShopModel::Item* WantedItem() {
  const int held = GameData::GameDiam();
  const auto& items = DiamondShopModel::Instance().items();
  for (const DiamondShopModel::Item& item : items) {
    if (item.effect == DiamondShopModel::Effect::SalesBonus && DiamondShop::Offered(item))
      return held >= item.row.price ? &item : nullptr;
  }
  for (const DiamondShopModel::Item& item : items) {
    if (DiamondShop::Offered(item) && held >= item.row.price) return &item;
  }
  return nullptr;
}

}  // namespace

void SimulatedPlayer::Act(double now) {
  if (AnswerOffer() || TakeMainPageOffer() || TakeFreeLevel() || Shop()) return;
  if (WantsToSell(std::nullopt)) return Sell();
  const std::optional<Plan> plan = Choose();
  if (plan && (plan->sheet.empty() || GameData::GameCoin() > plan->cost)) {
    unableSince_.reset();
    Carry(*plan);
    return;
  }
  if (!unableSince_) unableSince_ = now;
  if (WantsToSell(now - *unableSince_)) return Sell();
  // Saving up: back to the world, as a player leaves a page it cannot buy on.
  if (auto* page = dynamic_cast<UpgradePage*>(PlayerEye::TopPanel())) PlayerEye::PressIfShown(page->closeBtn);
}

bool SimulatedPlayer::AnswerOffer() {
  UIBase* top = PlayerEye::TopPanel();
  std::optional<RewardKind> kind;
  bool taken = false;
  if (auto* speed = dynamic_cast<SpeedPlane*>(top)) {
    kind = boostOpened_;  // the page of the boost button pressed
    taken = Answer(speed->yesBtn, speed->closeBtn, takeOffers_);
  } else if (auto* doubling = dynamic_cast<DoublePage*>(top)) {
    kind = RewardKind::DoubleEarnings;
    taken = Answer(doubling->yesBtn, doubling->closeBtn, takeOffers_);
  } else if (auto* coins = dynamic_cast<FreeCoinPlane*>(top)) {
    kind = RewardKind::FreeCoins;
    taken = Answer(coins->yesBtn, coins->closeBtn, takeOffers_);
  } else if (auto* offline = dynamic_cast<OfflinePage*>(top)) {
    kind = RewardKind::OfflineDouble;
    taken = Answer(offline->receBtn, offline->closeBtn, takeOffers_);
  }
  if (taken && offers_) offers_->Taken(*kind);
  return kind.has_value();
}

// The main page's offers: the free coins while the car waits, a boost while it is offered,
// the double earnings while none run (their countdown shows). A player who declines videos
// still taps the car to see what it brings, and declines it on its page.
bool SimulatedPlayer::TakeMainPageOffer() {
  MainPage* main = UIManager::Instance().mainPage.get();
  if (!main || PlayerEye::TopPanel() != static_cast<UIBase*>(main)) return false;
  if (PlayerEye::PressIfShown(main->freeCoinPop)) return true;
  if (!takeOffers_) return false;
  const std::pair<const Ref<Button>*, RewardKind> boosts[] = {{&main->workerSpeedBtn, RewardKind::WorkerSpeed},
                                                              {&main->forkliftSpeedBtn, RewardKind::ForkliftSpeed},
                                                              {&main->truckSpeedBtn, RewardKind::TruckSpeed}};
  for (const auto& [button, kind] : boosts) {
    if (!PlayerEye::PressIfShown(*button)) continue;
    boostOpened_ = kind;
    return true;
  }
  return !PlayerEye::Shown(main->doubleBox) && PlayerEye::PressIfShown(main->doubleBtn);
}

// Once the rule finds the sale worth it, the player keeps on to the sale until it is made or
// no longer offered. `waited`: how long it has been unable to buy, when it is.
bool SimulatedPlayer::WantsToSell(std::optional<double> waited) {
  if (prestige_ != Prestige::Auto) return false;
  if (!Season::SaleOffered()) {  // sold (the world is rebuilding), or no longer offered
    selling_ = false;
    return false;
  }
  if (!selling_) selling_ = SaleRule::Worth(waited.value_or(0.0), sellForTheRaise_);
  return selling_;
}

// The office's page, its offer, the sale page's sell and its confirmation; a page in the way
// is closed first.
void SimulatedPlayer::Sell() {
  UIBase* top = PlayerEye::TopPanel();
  if (auto* sale = dynamic_cast<SeasonPage*>(top)) {
    if (!sale->Confirming()) {
      PlayerEye::PressIfShown(sale->sellBtn);
    } else if (PlayerEye::PressIfShown(sale->confirmSellBtn)) {
      selling_ = false;
      unableSince_.reset();
    }
  } else if (auto* page = dynamic_cast<UpgradePage*>(top)) {
    if (page->type != AreaNames::Office || !PlayerEye::PressIfShown(page->sellWorksBtn))
      PlayerEye::PressIfShown(page->closeBtn);
  } else if (top && top == static_cast<UIBase*>(UIManager::Instance().mainPage.get())) {
    UpgradePage::OpenForArea(AreaNames::Office);
  }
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
  if (best && cheapestIdle &&
      static_cast<double>(cheapestIdle->cost) < kFillerShare * static_cast<double>(best->cost)) {
    chosen = cheapestIdle;
  }
  if (!chosen) return std::nullopt;
  return Plan{chosen->area, chosen->sheet, chosen->cost};
}

// The area's page in front, then the press; another page in front is closed first.
void SimulatedPlayer::Carry(const Plan& plan) {
  UIBase* top = PlayerEye::TopPanel();
  auto* page = dynamic_cast<UpgradePage*>(top);
  if (page && page->type == plan.area) {
    Press(*page, plan);
  } else if (page) {
    PlayerEye::PressIfShown(page->closeBtn);
  } else if (top && top == static_cast<UIBase*>(UIManager::Instance().mainPage.get())) {
    UpgradePage::OpenForArea(plan.area);
  }
}

// A free level on the page in front is taken before anything else: leaving the page, to
// save up or to buy elsewhere, would end the offer.
bool SimulatedPlayer::TakeFreeLevel() {
  auto* page = takeOffers_ ? dynamic_cast<UpgradePage*>(PlayerEye::TopPanel()) : nullptr;
  if (!page) return false;
  for (UpgradeItem* row : page->Items()) {
    if (!PlayerEye::PressIfShown(row->freeBtn)) continue;
    if (offers_) offers_->Taken(RewardKind::FreeUpgrade);
    return true;
  }
  return false;
}

// The way to the shop and back, a press at a time: the trophy, the achievements page's shop
// button, the row's buy button; with nothing more to buy, the two pages closed again.
bool SimulatedPlayer::Shop() {
  UIBase* top = PlayerEye::TopPanel();
  const DiamondShopModel::Item* wanted = spendDiamonds_ ? WantedItem() : nullptr;
  if (auto* shop = dynamic_cast<DiamondShopPage*>(top)) {
    for (DiamondShopRow* row : wanted ? shop->Rows() : std::vector<DiamondShopRow*>{}) {
      if (row->item() != wanted) continue;
      const int held = GameData::GameDiam();
      if (!PlayerEye::PressIfShown(row->buyBtn)) break;
      if (GameData::GameDiam() < held) {
        diamondsSpent_ += held - GameData::GameDiam();
        ++purchases_;
      }
      return true;
    }
    PlayerEye::PressIfShown(shop->closeBtn);
    return true;
  }
  if (auto* goals = dynamic_cast<AchievementPage*>(top)) {
    if (!wanted || !PlayerEye::PressIfShown(goals->shopBtn)) PlayerEye::PressIfShown(goals->closeBtn);
    return true;
  }
  if (!wanted) return false;
  if (auto* page = dynamic_cast<UpgradePage*>(top)) return PlayerEye::PressIfShown(page->closeBtn);
  MainPage* main = UIManager::Instance().mainPage.get();
  return main && top == static_cast<UIBase*>(main) && PlayerEye::PressIfShown(main->goalBtn);
}

void SimulatedPlayer::Press(UpgradePage& page, const Plan& plan) {
  // The player buys one level a press: a save left on x10 or max is switched back first.
  if (page.buyAmountRow && page.buyAmountRow->chosen() != BuyAmount::kOne) {
    if (Button* one = page.buyAmountRow->ButtonOf(BuyAmount::kOne)) one->Press();
    return;
  }
  if (plan.sheet.empty()) {
    PlayerEye::PressIfShown(page.advancedBtn);
    return;
  }
  for (UpgradeItem* row : page.Items()) {
    if (row->_sheetName != plan.sheet) continue;
    if (PlayerEye::PressIfShown(row->UpgradeBtn)) return;
    // The row offers its level only for a video: closing the page ends that offer.
    if (PlayerEye::Shown(row->freeBtn)) PlayerEye::PressIfShown(page.closeBtn);
    return;
  }
}

}  // namespace cacao
