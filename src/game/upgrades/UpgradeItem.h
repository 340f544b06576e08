#pragma once
#include <array>
#include <optional>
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
#include "game/state/ValueVO.h"
#include "game/upgrades/LevelGroup.h"

namespace cacao {

// One row of an area's upgrade page: one value sheet at the player's level, what the next
// level adds and costs, and the buttons to buy it with coins or, when the row holds the
// area's free-upgrade mark, for a rewarded video. A row whose stage the area has not reached
// yet shows its lock instead. Under the value, a smaller line says what the level is worth:
// when the player can afford it at the income earned now, and how soon it pays for itself.
// The buy button buys the group of levels the page's x1 / x10 / max switch asks for: it
// shows the group's total and, off x1, how many levels that is; the small line speaks of
// the whole group.
class UpgradeItem : public Component {
  CACAO_COMPONENT(UpgradeItem)

 public:
  // [0] the row's level, [1] the stage maximum it counts against (0 while locked).
  using Result = std::array<int, 2>;

  ~UpgradeItem() override;

  Ref<UIImage> iconImg;
  std::string spriteAtlas = "Icons";  // the atlas whose sprite named like the sheet is the icon
  Ref<Text> nameText;
  Ref<Text> desText;
  Ref<UIImage> progressImg;
  Ref<Text> progressValueText;
  Ref<Text> curValue;
  Ref<Text> nextValue;
  Ref<Button> UpgradeBtn;
  Ref<Text> costText;
  Ref<Text> disCostText;
  Ref<Button> DisBtn;
  Ref<Button> freeBtn;
  Ref<GameObject> lockImg;
  Ref<GameObject> progressBG;
  Ref<Text> worthText;         // "affordable in", the payback or "no effect now"
  Ref<GameObject> countBadge;  // over the buy button: how many levels a press buys
  Ref<Text> countText;
  Ref<GameObject> disCountBadge;  // the same over the disabled button
  Ref<Text> disCountText;
  ValueVO valueVO;
  std::optional<ValueVO> nextValueVO;
  int curStage = 0;
  int level = 0;
  bool isMax = false;
  std::string _sheetName;
  std::string areaName;
  bool isLock = true;
  bool _isPercentage = false;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;

  // Sets the row up from scratch (the page with isUP false; the row itself after a bought
  // level with true, after a free one with false).
  Result InitItem(std::string_view sheetName, std::string_view area, bool isPercentage, bool isUP);
  // Refreshes the row from its stored names.
  Result InitItem();
  // Handler of "ADDDiam" (the payload is not read): which of the three buttons shows.
  void ChangeBtnState(const MessageData* data);

  void OnUpdataClicked();
  void OnFreeUpdataClicked();
  void Guide();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Result Refresh(bool fromScratch);
  // The group a press buys now, from the levels ahead, the switch and the balance, with the
  // texts that show it; the payback and the value step are worked out again only when the
  // group or the row's level changed.
  void ChooseGroup(bool levelMoved);
  // Reports each level from `first` to `last` in order, then plays the area's burst once.
  void ApplyUpgrade(std::string_view kind, int first, int last);
  void ShowWorth();
  void Disconnect();

  bool connected_ = false;
  std::string payback_;     // the worth line's payback half, set with the row
  std::string affordable_;  // its affordable half, redrawn on every coin change
  std::string worthLine_;
  std::vector<float> costsAhead_;  // the levels the area's stage lets the player buy, from the row's level
  LevelGroup group_;               // what a press buys now
  int boughtFrame_ = -1;           // the frame of the last level bought: one per frame, whatever the taps
};

}  // namespace cacao
