/*
 * Fills one shop row from an item and hands a press of its buy button to the shop. Show remembers
 * the item, and OnBuyClicked buys that one and shows it again, so a press does nothing before the
 * first Show.
 */
#include "game/goals/DiamondShopRow.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFields.h"
#include "game/goals/DiamondShop.h"
#include "game/goals/DiamondShopText.h"
#include "game/state/SalesBonus.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(DiamondShopRow)

namespace {
// Only a changed text is set: the page fills its rows every frame.
void Set(const Ref<Text>& text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}
}  // namespace

void DiamondShopRow::Fields(JsonFields& f) {
  f("titleText", titleText)("desText", desText)("priceText", priceText)("ownedText", ownedText)("buyBtn", buyBtn);
}

void DiamondShopRow::Show(const DiamondShopModel::Item& item) {
  // Only the address is kept, so the item has to outlive its use by the row.
  item_ = &item;
  Set(titleText, DiamondShopText::Name(item));
  Set(desText, DiamondShopText::Description(item));
  Set(priceText, std::to_string(item.row.price));
  const bool counted = item.effect == DiamondShopModel::Effect::SalesBonus;
  if (ownedText) {
    ownedText->gameObject().SetActive(counted);
    if (counted) Set(ownedText, DiamondShopText::Owned(SalesBonus::Owned(), SalesBonus::Cap()));
  }
  if (buyBtn) buyBtn->interactable = DiamondShop::Offered(item);
}

void DiamondShopRow::OnBuyClicked() {
  if (!item_) return;
  DiamondShop::Buy(*item_);
  // Shown again at once, so the count and the button follow the purchase.
  Show(*item_);
}

}  // namespace cacao
