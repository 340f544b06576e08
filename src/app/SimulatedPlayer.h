#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/RewardOffers.h"
#include "app/SaleRule.h"
#include "app/Strategy.h"

namespace cacao {

class UpgradePage;

// A player who only does what a player can: opens an area's page as a tap on its building
// does, presses the rows' buy and free buttons, the advance button and the reward pages' yes
// or close buttons. It decides from the save and the tables alone, so the same game played
// twice gets the same presses at the same frames. A player who declines videos still opens
// the free-coin car's page to see its amount, and closes it. The videos it watches are told
// to `offers` when given. A player who sells (Prestige::Auto) goes to the office when the sale
// rule says the sale is worth it, and sells through the sale page's two steps. A player who
// spends diamonds goes through the trophy and the achievements page to the shop whenever it can
// buy what it wants there.
class SimulatedPlayer {
 public:
  SimulatedPlayer(Strategy strategy, bool takeOffers, RewardOffers* offers = nullptr,
                  Prestige prestige = Prestige::Never)
      : strategy_(strategy), takeOffers_(takeOffers), offers_(offers), prestige_(prestige) {}

  // One look at the screen and at most one press; `now` is the player's clock in seconds (the
  // time away between sessions included), for how long it has been unable to buy.
  void Act(double now);
  // Whether a sale that raises every sale enough is taken now (SaleRule: a player of sessions
  // takes it in the day's first session only).
  void SellForTheRaise(bool sell) { sellForTheRaise_ = sell; }
  // Whether the player spends its diamonds in the diamond shop (--diamonds spend): the lasting
  // sales bonus first, saving up for it until its cap, then whatever else the shop offers.
  void SpendDiamonds(bool spend) { spendDiamonds_ = spend; }
  int diamondsSpent() const { return diamondsSpent_; }
  int purchases() const { return purchases_; }

 private:
  struct Plan {
    std::string area;
    std::string sheet;  // empty: advance the area's stage
    float cost = 0.0f;
  };

  bool AnswerOffer();
  bool TakeMainPageOffer();
  bool TakeFreeLevel();
  bool Shop();
  bool WantsToSell(std::optional<double> waited);
  void Sell();
  std::optional<Plan> Choose() const;
  std::optional<Plan> NextBuy() const;
  static std::optional<Plan> NextAdvance();
  void Carry(const Plan& plan);
  void Press(UpgradePage& page, const Plan& plan);

  Strategy strategy_;
  bool takeOffers_;
  RewardOffers* offers_;
  Prestige prestige_;
  RewardKind boostOpened_ = RewardKind::WorkerSpeed;
  std::optional<double> unableSince_;  // the first look since the last purchase that found nothing to buy
  bool selling_ = false;               // on the way through the office to the sale
  bool sellForTheRaise_ = true;
  bool spendDiamonds_ = false;
  int diamondsSpent_ = 0;
  int purchases_ = 0;
};

}  // namespace cacao
