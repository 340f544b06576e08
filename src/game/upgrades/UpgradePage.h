#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIImage.h"
#include "game/core/MessageData.h"
#include "game/core/UIBase.h"
#include "game/state/AreaVO.h"

namespace cacao {

class ChoiceRow;
class UpgradeItem;

// An area's upgrade page ("Plantation", "Production", "Office"): the area's name and stage,
// its progress over every row's stage maximum, one upgrade row per value sheet of the area,
// the advance button that raises the stage once every row of the stage is full, and the
// x1 / x10 / max switch that says how many levels a row's buy button buys. The office's page
// also offers to sell the works once every area has reached the stage the sale asks.
class UpgradePage : public UIBase {
  CACAO_COMPONENT(UpgradePage)

 public:
  ~UpgradePage() override;

  Ref<Text> pageNameText;
  Ref<Text> levelText;
  Ref<Button> advancedBtn;
  Ref<GameObject> disAdvancedBtn;
  Ref<Button> closeBtn;
  RectRef ItemBox;
  Ref<UIImage> valueImage;
  Ref<Text> valueText;
  Ref<ChoiceRow> buyAmountRow;  // x1 / x10 / max, one choice for every area
  Ref<Button> sellWorksBtn;     // the office's offer to sell the works, while it is offered
  std::string type;
  std::vector<AreaVO> sheetNameList;
  int level = 0;

  // A tap on an area's building lands here: the camera flies to the area's point (size 25,
  // 37 back, 0.3 s) and the area's page opens. The one home of "a tap on an area opens its
  // page" for the plantation, the factory and the office.
  static void OpenForArea(std::string_view area);
  // Handler of "OpenArea", the world's request (valueInt: the area's number in AreaNames);
  // the game scene's entry subscribes it for the scene's life.
  static void OnOpenArea(const MessageData* data);

  void Fields(JsonFields& f) override;

  // Sets the page up for an area, right after it was pushed.
  void Init(std::string_view pageType);
  // Handler of "UpGrade_Item" (the payload is not read).
  void UpdataLevel(const MessageData* data);

  void OnAdvanceClicked();
  void OnCloseClicked();
  // Opens the sale page over this one.
  void OnSellWorksClicked();
  // The switch: keeps the choice and redraws every row's button for it.
  void OnBuyAmountChosen(int amount);

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  // The rows, in list order (for the tutorial and tests).
  std::vector<UpgradeItem*> Items() const;

 private:
  bool UpdataItem();
  void AdjustBoxSize();
  void ShowProgress(int levels, int maxima);
};

}  // namespace cacao
