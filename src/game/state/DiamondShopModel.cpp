/*
 * Builds the shop's item list from the sheet's text at construction, pairing each row with the
 * effect its name parses to. Later lookups go by effect rather than by text.
 */
#include "game/state/DiamondShopModel.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/state/TableText.h"

namespace cacao {

DiamondShopModel::DiamondShopModel() : DiamondShopModel(Resources::LoadText("Doc/DiamondShop")) {}

DiamondShopModel::DiamondShopModel(const std::optional<std::string>& text) {
  if (!text) return;
  DiamondShopList list;
  for (const std::string& problem : TableText::Fill("items", *text, list)) Log::Error("Doc/DiamondShop: ", problem);
  for (DiamondShopVO& row : list.items) {
    // Parsed before the row is moved into items_, while its effect text is still there to compare
    // and log.
    const std::optional<Effect> effect = Parse(row.effect);
    if (!effect) {
      Log::Error("Doc/DiamondShop: ", row.id, " does \"", row.effect, "\", which is no effect of the game");
      continue;
    }
    items_.push_back({std::move(row), *effect});
  }
}

// Searches kEffects through Name, so a new effect needs both an entry there and a case in Name
// before a row can use it.
std::optional<DiamondShopModel::Effect> DiamondShopModel::Parse(std::string_view name) {
  for (Effect effect : kEffects) {
    if (name == Name(effect)) return effect;
  }
  return std::nullopt;
}

const char* DiamondShopModel::Name(Effect effect) {
  switch (effect) {
    case Effect::EndOfferRests:
      return "EndOfferRests";
    case Effect::DoubleEarnings:
      return "DoubleEarnings";
    case Effect::SalesBonus:
      return "SalesBonus";
  }
  return "";
}

std::string DiamondShopModel::NameId(std::string_view id) { return "shop_" + std::string(id) + "_name"; }

std::string DiamondShopModel::DescriptionId(std::string_view id) { return "shop_" + std::string(id) + "_des"; }

// The pointer leads into items_, so it must not outlive the model. With two rows of one effect,
// sheet order decides and the later one is reached only through items().
const DiamondShopModel::Item* DiamondShopModel::Find(Effect effect) const {
  for (const Item& item : items_) {
    if (item.effect == effect) return &item;
  }
  return nullptr;
}

}  // namespace cacao
