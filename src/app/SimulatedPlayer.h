#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/RewardOffers.h"
#include "app/Strategy.h"

namespace cacao {

class UpgradePage;

// A player who only does what a player can: opens an area's page as a tap on its building
// does, presses the rows' buy and free buttons, the advance button and the reward pages' yes
// or close buttons. It decides from the save and the tables alone, so the same game played
// twice gets the same presses at the same frames. A player who declines videos still opens
// the free-coin car's page to see its amount, and closes it. The videos it watches are told
// to `offers` when given.
class SimulatedPlayer {
 public:
  SimulatedPlayer(Strategy strategy, bool takeOffers, RewardOffers* offers = nullptr)
      : strategy_(strategy), takeOffers_(takeOffers), offers_(offers) {}

  // One look at the screen and at most one press.
  void Act();

 private:
  struct Plan {
    std::string area;
    std::string sheet;  // empty: advance the area's stage
    float cost = 0.0f;
  };

  bool AnswerOffer();
  bool TakeMainPageOffer();
  bool TakeFreeLevel();
  std::optional<Plan> Choose() const;
  std::optional<Plan> NextBuy() const;
  static std::optional<Plan> NextAdvance();
  void Carry(const Plan& plan);
  void Press(UpgradePage& page, const Plan& plan);

  Strategy strategy_;
  bool takeOffers_;
  RewardOffers* offers_;
  RewardKind boostOpened_ = RewardKind::WorkerSpeed;
};

}  // namespace cacao
