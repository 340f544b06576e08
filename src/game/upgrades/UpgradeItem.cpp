#include "game/upgrades/UpgradeItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/time/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/GuideHook.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/TipHook.h"
#include "game/core/TipIds.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/services/PluginManager.h"
#include "game/state/FloatText.h"
#include "game/state/GameData.h"
#include "game/state/GameValue.h"
#include "game/state/IncomeMeter.h"
#include "game/state/NumUtil.h"
#include "game/state/OfferRests.h"
#include "game/state/SheetLevel.h"
#include "game/state/Tally.h"
#include "game/state/ValueModel.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideStep.h"
#include "game/upgrades/BuyAmount.h"
#include "game/upgrades/LevelWorth.h"
#include "game/upgrades/UpgradeArea.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(UpgradeItem)

namespace {
constexpr const char* kUpgradeSound = "Audio/ui_upgrade";
constexpr float kGuideDelay = 0.3f;
constexpr std::size_t kWorthLineRoom = 256;
constexpr float kGuideRowListY = 500.0f;  // the third tutorial area's row is in view there
// More than any stage holds of a sheet: a row walks its levels ahead without growing the list.
constexpr std::size_t kLevelsAheadRoom = 32;

void Show(GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
void Show(const Ref<GameObject>& object, bool shown) { Show(object.get(), shown); }
void Show(const Ref<Button>& button, bool shown) { Show(button ? &button->gameObject() : nullptr, shown); }
void Show(const Ref<Text>& text, bool shown) { Show(text ? &text->gameObject() : nullptr, shown); }
void SetText(const Ref<Text>& text, std::string_view value) {
  if (text && text->text != value) text->text = value;
}
// What the next level adds. A float carries about 7 significant digits of its value, so
// the difference of two rows keeps only as many digits as the larger value had below its
// sixth: 1.07 - 1 reads "0.07", not "0.0700001", and 0.175 - 0.15 reads "0.025".
std::string StepText(float from, float to) {
  const double step = static_cast<double>(to) - static_cast<double>(from);
  if (step == 0.0 || !std::isfinite(step)) return "0";
  const double larger = std::max(std::fabs(static_cast<double>(from)), std::fabs(static_cast<double>(to)));
  const int digits = 6 - (static_cast<int>(std::floor(std::log10(larger))) -
                          static_cast<int>(std::floor(std::log10(std::fabs(step)))));
  return FloatText::Plain(step, std::clamp(digits, 1, 6));
}
// A percentage row reads its value and what the next level adds both in percent: "1.25%"
// beside "0%", never a fraction beside a percentage.
float Shown(float value, bool isPercentage) { return isPercentage ? value * 100.0f : value; }
std::string ValueText(float value, bool isPercentage) {
  return isPercentage ? FloatText::General(Shown(value, true)) + "%" : FloatText::General(value);
}
std::string StepText(float from, float to, bool isPercentage) {
  std::string step = StepText(Shown(from, isPercentage), Shown(to, isPercentage));
  if (isPercentage) step += "%";
  return step;
}
std::string_view Localized(std::string_view id) { return LocalizationControl::Instance().GetString(id); }
}  // namespace

UpgradeItem::~UpgradeItem() { Disconnect(); }

void UpgradeItem::Fields(JsonFields& f) {
  f("iconImg", iconImg)("spriteAtlas", spriteAtlas)("nameText", nameText)("desText", desText);
  f("progressImg", progressImg)("progressValueText", progressValueText)("curValue", curValue)("nextValue", nextValue);
  f("UpgradeBtn", UpgradeBtn)("costText", costText)("disCostText", disCostText)("DisBtn", DisBtn)("freeBtn", freeBtn);
  f("lockImg", lockImg)("progressBG", progressBG)("worthText", worthText);
  f("countBadge", countBadge)("countText", countText)("disCountBadge", disCountBadge)("disCountText", disCountText);
}

// InitItem schedules the method by this name, so the string here and the one given to Invoke must
// stay the same.
const MethodTable* UpgradeItem::Methods() const {
  static const MethodTable table = MethodTable::Of<UpgradeItem>({{"Guide", &UpgradeItem::Guide}});
  return &table;
}

void UpgradeItem::Start() {
  // The worth line is redrawn on every sale: room for its longest text up front.
  for (std::string* line : {&affordable_, &worthLine_}) line->reserve(kWorthLineRoom);
  costsAhead_.reserve(kLevelsAheadRoom);
  if (worthText) worthText->text.reserve(kWorthLineRoom);
  if (UpgradeBtn) UpgradeBtn->onClick.AddListener(UIAction<>::Of(this, &UpgradeItem::OnUpdataClicked));
  if (freeBtn) freeBtn->onClick.AddListener(UIAction<>::Of(this, &UpgradeItem::OnFreeUpdataClicked));
  MessageCenter::Instance().Register(MessageName::ADD_Diam, MessageHandler::Of(this, &UpgradeItem::ChangeBtnState));
  connected_ = true;
}

void UpgradeItem::OnDestroy() { Disconnect(); }

// Runs from OnDestroy and again from the destructor; the flag makes the second call do nothing,
// and a row that never started has nothing to remove. Each removal must name the same object and
// method as its registration in Start.
void UpgradeItem::Disconnect() {
  if (!connected_) return;
  connected_ = false;
  if (UpgradeBtn) UpgradeBtn->onClick.RemoveListener(UIAction<>::Of(this, &UpgradeItem::OnUpdataClicked));
  if (freeBtn) freeBtn->onClick.RemoveListener(UIAction<>::Of(this, &UpgradeItem::OnFreeUpdataClicked));
  MessageCenter::Instance().Remove(MessageName::ADD_Diam, MessageHandler::Of(this, &UpgradeItem::ChangeBtnState));
}

UpgradeItem::Result UpgradeItem::InitItem(std::string_view sheetName, std::string_view area, bool isPercentage,
                                          bool isUP) {
  _isPercentage = isPercentage;
  _sheetName = sheetName;
  areaName = area;
  if (iconImg) iconImg->sprite = spriteAtlas + "/" + _sheetName;
  const Result result = Refresh(true);
  // A bought level that leaves the player short of the next one offers it for a video.
  // The area offers a free level at most once per FreeUpgrade_CDTime of play.
  if (isUP && GameData::GameCoin() < valueVO.Cost && !isMax && OfferRests::FreeUpgradeDue(areaName)) {
    GameData::SetFreeUpGrade(areaName, _sheetName);
    OfferRests::FreeUpgradeGiven(areaName);
  }
  const MessageData everyRow(true);
  MessageCenter::Instance().Send(MessageName::ADD_Diam, everyRow);

  if (GuideHook::Present()) {
    const int step = GuideData::GuideCount();
    if ((step == GuideStep::TapPlantation && _sheetName == "EfficiencyOfWorkers") ||
        (step == GuideStep::TapOffice && _sheetName == "ChocolateUnitPrice")) {
      Invoke("Guide", kGuideDelay);
    } else if (step == GuideStep::TapFactory && _sheetName == "GoodsCapacity1") {
      if (Transform* box = transform().parent()) {
        glm::vec3 at = box->localPosition();
        at.y = kGuideRowListY;
        box->SetLocalPosition(at);
      }
      Invoke("Guide", kGuideDelay);
    }
  }
  return result;
}

// The light refresh: it sends no message and schedules no tutorial step, so the page can call it
// for each row while handling a message.
UpgradeItem::Result UpgradeItem::InitItem() {
  const Result result = Refresh(false);
  const MessageData everyRow(true);
  ChangeBtnState(&everyRow);
  return result;
}

UpgradeItem::Result UpgradeItem::Refresh(bool fromScratch) {
  isLock = true;
  level = SheetLevel::Read(_sheetName);
  const ValueVO* row = ValueModel::Instance().GetValueByLevel(_sheetName, level);
  if (!row) {
    // The table check refuses sheets with gaps; a running game shows the row as it was.
    Log::Error("value sheet ", _sheetName, " has no row for level ", level);
    return {level, 0};
  }
  valueVO = *row;
  curStage = valueVO.Stage;
  Show(lockImg, false);
  Show(progressBG, true);

  const int areaStage = GameData::GetLevelValue(areaName);
  const ValueVO* next = nullptr;
  // Open below the stage maximum, and also at it once the area has moved on to a later stage.
  if (level < valueVO.StageMaxLevel || curStage != areaStage) {
    next = ValueModel::Instance().GetValueByLevel(_sheetName, level + 1);
    // Past the sheet's last row the row simply stays full; a gap inside a stage is a table fault.
    if (!next && level < valueVO.StageMaxLevel) {
      Log::Error("value sheet ", _sheetName, " has no row for level ", level + 1, ": the row stays at its maximum");
    }
  }
  isMax = next == nullptr;
  if (next)
    nextValueVO = *next;
  else
    nextValueVO.reset();
  Show(UpgradeBtn, !isMax);
  Show(DisBtn, isMax);
  if (fromScratch) Show(freeBtn, false);
  if (isMax) {
    SetText(nextValue, "");
    SetText(disCostText, Localized(LocalizationIds::ui_maxlevel));
  } else {
    SetText(nextValue, StepText(valueVO.Value, nextValueVO->Value, _isPercentage));
    SetText(disCostText, NumUtil::NumToString(valueVO.Cost));
  }

  SetText(nameText, Localized(valueVO.Name));
  SetText(desText, Localized(valueVO.Des));
  SetText(curValue, ValueText(valueVO.Value, _isPercentage));
  SetText(costText, NumUtil::NumToString(valueVO.Cost));

  Result result{level, 0};
  const ValueVO& counted = (curStage == areaStage || !nextValueVO) ? valueVO : *nextValueVO;
  result[1] = counted.StageMaxLevel;
  if (progressImg) {
    progressImg->fillAmount =
        counted.StageMaxLevel > 0 ? static_cast<float>(level) / static_cast<float>(counted.StageMaxLevel) : 0.0f;
  }
  SetText(progressValueText, std::to_string(level) + "/" + std::to_string(counted.StageMaxLevel));
  Show(progressValueText, true);

  if (areaStage < valueVO.Stage) {
    isLock = false;
    std::string locked(Localized(LocalizationIds::ui_goodscapacity_Locked));
    LocalizationText::ReplaceParams(locked, {std::to_string(valueVO.Stage)});
    SetText(desText, locked);
    Show(lockImg, true);
    Show(progressBG, false);
    Show(progressValueText, false);
    if (fromScratch) Show(freeBtn, false);
    Show(DisBtn, false);
    Show(UpgradeBtn, false);
    result[1] = 0;
  }
  if (isMax || !isLock)
    costsAhead_.clear();
  else
    LevelGroup::CostsAhead(_sheetName, level, areaStage, costsAhead_);
  ChooseGroup(true);
  ShowWorth();
  return result;
}

void UpgradeItem::ChooseGroup(bool levelMoved) {
  const int amount = BuyAmount::Current();
  const LevelGroup group = LevelGroup::Of(costsAhead_, amount, GameData::GameCoin());
  const bool moved = levelMoved || group != group_;
  group_ = group;
  if (group_.levels == 0) {
    // Full or locked: the buttons keep the texts the refresh gave them, and no count shows.
    Show(countBadge, false);
    Show(disCountBadge, false);
    if (moved) payback_.clear();
    return;
  }
  // Redrawn on every coin change too, so a change of the number notation reaches the buttons.
  const std::string cost = NumUtil::NumToString(group_.cost);
  SetText(costText, cost);
  SetText(disCostText, cost);
  if (!moved) return;
  // x1 buys what the button has always bought; off x1 the count says what a press brings,
  // also where the stage (or, at max, the balance) makes it fewer than asked for.
  const bool counted = amount != BuyAmount::kOne;
  Show(countBadge, counted);
  Show(disCountBadge, counted);
  if (counted) {
    std::string count(Localized(LocalizationIds::ui_buy_count));
    LocalizationText::ReplaceParams(count, {std::to_string(group_.levels)});
    SetText(countText, count);
    SetText(disCountText, count);
  }
  // What the group adds, beside the value it starts from.
  const ValueVO* last =
      group_.levels > 1 ? ValueModel::Instance().GetValueByLevel(_sheetName, level + group_.levels) : nullptr;
  if (last)
    SetText(nextValue, StepText(valueVO.Value, last->Value, _isPercentage));
  else if (nextValueVO)
    SetText(nextValue, StepText(valueVO.Value, nextValueVO->Value, _isPercentage));
  payback_ = LevelWorth::Payback(_sheetName, level, group_.cost, group_.levels);
}

void UpgradeItem::ShowWorth() {
  if (!worthText) return;
  worthLine_.clear();
  if (!isMax && isLock) {
    affordable_.clear();
    LevelWorth::AppendAffordable(affordable_, group_.cost, GameData::GameCoin(),
                                 IncomeMeter::Instance().CoinsPerSecond());
    LevelWorth::Compose(worthLine_, affordable_, payback_);
  }
  if (worthText->text != worthLine_) worthText->text.assign(worthLine_);
}

void UpgradeItem::ChangeBtnState(const MessageData*) {
  if (isMax || !isLock) return;
  ChooseGroup(false);  // at max the group follows the balance
  ShowWorth();         // the balance moved: "affordable in" moves with it
  if (GameData::IsFreeUpGrade(areaName, _sheetName)) {
    Show(UpgradeBtn, false);
    Show(DisBtn, false);
    Show(freeBtn, true);
    return;
  }
  Show(freeBtn, false);
  const bool affordable = GameData::GameCoin() > group_.cost;  // the group's total; equal is not enough
  Show(UpgradeBtn, affordable);
  Show(DisBtn, !affordable);
}

void UpgradeItem::OnUpdataClicked() {
  // Two taps landing in one frame buy one group: the second one saw the row as it was.
  if (boughtFrame_ == Time::frameCount()) return;
  if (isMax || !isLock) return;
  ChooseGroup(false);
  const float coins = GameData::GameCoin();
  const LevelGroup bought = group_;  // the coin change below makes the row choose again
  if (bought.levels == 0 || !(coins > bought.cost)) return;
  const int from = level;
  boughtFrame_ = Time::frameCount();
  // One press is one purchase: one sound, one payment, one stored level, one refresh.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(kUpgradeSound);
  Tally::Add(Tally::Count::LevelsBought, bought.levels);  // saved with the payment
  GameData::SetGameCoin(coins - bought.cost);             // above 0: coins were strictly more than the total
  GameData::SetLevelValue(_sheetName, from + bought.levels);
  GameValue::LoadValue(_sheetName);
  InitItem(std::string(_sheetName), std::string(areaName), _isPercentage, true);
  MessageCenter::Instance().Send(MessageName::UpGrade_Item);
  ApplyUpgrade(areaName, from + 1, from + bought.levels);
}

void UpgradeItem::OnFreeUpdataClicked() {
  PluginManager* plugins = PluginManager::Instance();
  if (!plugins) return;
  Ref<UpgradeItem> self(this);
  plugins->ShowRewardsAd([self](bool earned) {
    UpgradeItem* row = self.get();
    if (!earned) {
      TipHook::Show(TipIds::tip_video_not_ready);
      return;
    }
    if (PluginManager* p = PluginManager::Instance()) p->Event_AdsPos("upgrade");
    if (!row) return;  // the page closed while the video played: its mark went with it
    if (row->isMax || !row->isLock) return;
    Tally::Add(Tally::Count::LevelsBought);  // saved with the level
    GameData::SetLevelValue(row->_sheetName, row->level + 1);
    GameValue::LoadValue(row->_sheetName);
    GameData::SetFreeUpGrade(row->areaName, "");
    row->InitItem(std::string(row->_sheetName), std::string(row->areaName), row->_isPercentage, false);
    MessageCenter::Instance().Send(MessageName::UpGrade_Item);
    const int gained = GameData::GetLevelValue(row->_sheetName);
    row->ApplyUpgrade(row->areaName, gained, gained);
  });
}

void UpgradeItem::ApplyUpgrade(std::string_view area, int first, int last) {
  const std::string_view stem = UpgradeArea::EventName(area);
  if (!stem.empty()) {
    // Every level gained is reported as a level bought one at a time would be.
    const std::string event = std::string(stem) + ":" + _sheetName;
    for (int gained = first; gained <= last; ++gained) UpgradeArea::Report(event, gained);
  }
  UpgradeArea::PlayEffect(area);
}

void UpgradeItem::Guide() {
  // Counts up before pointing, so the UpGrade_Item message of the purchase finds the step the page
  // is waiting for.
  GuideData::SetGuideCount(GuideData::GuideCount() + 1);
  if (RectTransform* button = UpgradeBtn ? UpgradeBtn->gameObject().rectTransform<RectTransform>() : nullptr) {
    GuideHook::GuideClick(*button, glm::vec3(0.0f));
  }
}

}  // namespace cacao
