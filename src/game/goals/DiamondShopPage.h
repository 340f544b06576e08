#pragma once
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"

namespace cacao {

class DiamondShopRow;

// The diamond shop, opened from the achievements page: the diamonds held and a row for each
// item of the sheet, in order (as many as the template has rows; the rest are hidden). The rows
// follow the save while it is open (an offer's rest ending, double earnings running down).
class DiamondShopPage : public UIBase {
  CACAO_COMPONENT(DiamondShopPage)

 public:
  Ref<Button> closeBtn;
  RectRef plane;
  Ref<GameObject> rowBox;  // the rows, in order
  Ref<Text> diamondsText;

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  // The rows that show an item.
  std::vector<DiamondShopRow*> Rows() const;

  void OnCloseClicked();

 protected:
  void Update() override;

 private:
  void ConnectButtons(bool connect);
  void Fill();
};

}  // namespace cacao
