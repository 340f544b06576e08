#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "game/state/DiamondShopModel.h"

namespace cacao {

// One item of the diamond shop: its name, what it does, its price and the buy button (pressable
// only while the item would do something); the lasting bonus also shows how many are owned of
// its cap.
class DiamondShopRow : public Component {
  CACAO_COMPONENT(DiamondShopRow)

 public:
  Ref<Text> titleText;
  Ref<Text> desText;
  Ref<Text> priceText;
  Ref<Text> ownedText;
  Ref<Button> buyBtn;

  void Fields(JsonFields& f) override;

  // Fills the row for `item` as the save stands now.
  void Show(const DiamondShopModel::Item& item);
  const DiamondShopModel::Item* item() const { return item_; }

  // Pays for the item shown (the page wires the button).
  void OnBuyClicked();

 private:
  const DiamondShopModel::Item* item_ = nullptr;
};

}  // namespace cacao
