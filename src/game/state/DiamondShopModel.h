#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/state/DiamondShopVO.h"

namespace cacao {

// The sheet "Doc/DiamondShop", read once: the diamond shop's items in sheet order, each with the
// effect it has. A row of an effect the game does not know is left out, logged (the table check
// refuses it before the game starts).
class DiamondShopModel : public Singleton<DiamondShopModel> {
 public:
  enum class Effect {
    EndOfferRests,   // every boost offer and double earnings may be offered again at once
    DoubleEarnings,  // `amount` seconds more of double earnings
    SalesBonus,      // every sale worth `amount` more, for good, a level at a time up to the cap
  };
  static constexpr std::array<Effect, 3> kEffects = {Effect::EndOfferRests, Effect::DoubleEarnings, Effect::SalesBonus};

  struct Item {
    DiamondShopVO row;
    Effect effect;
  };

  DiamondShopModel();
  // From a given text (tests); absent text leaves the shop empty.
  explicit DiamondShopModel(const std::optional<std::string>& text);

  static std::optional<Effect> Parse(std::string_view name);
  static const char* Name(Effect effect);
  // The texts of an item in the player's language: "shop_" + its id + "_name" and "_des".
  static std::string NameId(std::string_view id);
  static std::string DescriptionId(std::string_view id);

  const std::vector<Item>& items() const { return items_; }
  // The first item of `effect`; null when the sheet has none.
  const Item* Find(Effect effect) const;

 private:
  std::vector<Item> items_;
};

}  // namespace cacao
