/*
 * Runs an area's upgrade page from the tap that opens it to the stage advance and the close.
 * OpenForArea pushes the panel and hands it to Init, which builds one row per value sheet under
 * ItemBox. After that UpdataItem refreshes the rows and sums their levels and maxima, and
 * UpdataLevel turns the result into the state of the advance button. The stage lives in GameData
 * under the area name held in type, and the handlers read it from there each time. Listeners are
 * attached in OnEnter and detached in OnExit, which also destroys the page.
 */
#include "game/upgrades/UpgradePage.h"

#include "engine/core/Log.h"
#include "engine/resources/RequiredTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/core/AudioManager.h"
#include "game/core/ChoiceRow.h"
#include "game/core/GuideHook.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/services/PluginManager.h"
#include "game/state/AreaModel.h"
#include "game/state/AreaNames.h"
#include "game/state/GameData.h"
#include "game/state/Season.h"
#include "game/state/SheetLevel.h"
#include "game/state/Tally.h"
#include "game/state/ValueModel.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideStep.h"
#include "game/upgrades/BuyAmount.h"
#include "game/upgrades/UpgradeArea.h"
#include "game/upgrades/UpgradeItem.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(UpgradePage)

namespace {
constexpr const char* kRowTemplate = "UI/Item";
CACAO_REQUIRES_TEMPLATE(kRowTemplate);
constexpr const char* kOpenSound = "Audio/ui_open";
constexpr const char* kCloseSound = "Audio/ui_close";
constexpr const char* kStageUpSound = "Audio/ui_building_upgrade";
// An area at this stage cannot advance: UpdataLevel keeps the disabled button up and
// OnAdvanceClicked returns at once.
constexpr int kLastStage = 5;
constexpr float kRowHeight = 210.0f;
constexpr float kFocusSize = 25.0f;
constexpr float kFocusOffset = 37.0f;
constexpr float kFocusTime = 0.3f;

void Play(const char* sound) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(sound);
}
void Show(GameObject* object, bool shown) {
  // A null object is skipped, so callers can pass an unset reference, and an object already in the
  // wanted state gets no second SetActive.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
std::string StageText(int stage) {
  std::string text(LocalizationControl::Instance().GetString(LocalizationIds::ui_lv));
  LocalizationText::ReplaceParams(text, {std::to_string(stage)});
  return text;
}
}  // namespace

void UpgradePage::OpenForArea(std::string_view area) {
  // One area page at a time: a second request while one is open (a tap that reached a building
  // behind the page, a shortcut) would stack the same page again and build its rows twice over.
  for (UIBase* panel : UIManager::Instance().OpenPanels()) {
    // The match is on the page's type, not its area, so an open page for another area blocks the
    // request too.
    if (dynamic_cast<UpgradePage*>(panel)) return;
  }
  glm::vec3 point;
  CameraController* rig = CameraController::Instance();
  // The camera moves only when there is a rig and the area has a focus point; the page opens
  // either way.
  if (rig && UpgradeArea::FocusPoint(area, point)) rig->Focus(point, kFocusSize, kFocusOffset, nullptr, kFocusTime);
  GameObject* panel = UIManager::Instance().PushPanel(UIType::UpgradePage);
  if (UpgradePage* page = panel ? panel->GetComponent<UpgradePage>() : nullptr) page->Init(area);
}

void UpgradePage::OnOpenArea(const MessageData* data) {
  // A null payload ends in the same error as a number that has no area name.
  const std::string_view area = data ? AreaNames::Named(data->valueInt) : std::string_view();
  if (area.empty()) {
    Log::Error("\"", MessageName::Open_Area, "\" names no area");
    return;
  }
  OpenForArea(area);
}

UpgradePage::~UpgradePage() {
  // RemoveEvent already does this on the normal way out. Repeating it here covers a page destroyed
  // without OnExit, whose handler would otherwise still point at the dead page.
  MessageCenter::Instance().Remove(MessageName::UpGrade_Item, MessageHandler::Of(this, &UpgradePage::UpdataLevel));
}

void UpgradePage::Fields(JsonFields& f) {
  f("pageNameText", pageNameText)("levelText", levelText)("advancedBtn", advancedBtn)("disAdvancedBtn", disAdvancedBtn);
  f("closeBtn", closeBtn)("ItemBox", ItemBox)("valueImage", valueImage)("valueText", valueText);
  f("buyAmountRow", buyAmountRow)("sellWorksBtn", sellWorksBtn);
}

void UpgradePage::Init(std::string_view pageType) {
  type = pageType;
  // A stage of 0 means the area has none stored yet. It becomes 1 before anything reads it,
  // because the rows and the title below depend on the stage.
  if (GameData::GetLevelValue(type) == 0) GameData::SetLevelValue(type, 1);
  level = GameData::GetLevelValue(type);
  sheetNameList = AreaModel::Instance().GetValueByName(type);
  if (pageNameText) pageNameText->text = LocalizationControl::Instance().GetString(type);
  if (levelText) levelText->text = StageText(level);
  if (buyAmountRow) buyAmountRow->Show(BuyAmount::Current());

  int levels = 0, maxima = 0;
  const Template* row = Resources::LoadTemplate(kRowTemplate);
  if (!row) Log::Error("no row template ", kRowTemplate);
  for (const AreaVO& sheet : sheetNameList) {
    // Without a template or a box there is nothing to build; the page still opens, with an empty
    // list and the bar at 0%.
    if (!row || !ItemBox) break;
    // Rows are added in sheet order, and AdjustBoxSize later places them by that same child order.
    GameObject* copy = gameObject().world().Instantiate(*row, ItemBox.get());
    UpgradeItem* item = copy ? copy->GetComponent<UpgradeItem>() : nullptr;
    if (!item) continue;
    const UpgradeItem::Result r = item->InitItem(sheet.SheetName, type, sheet.Percentage == 1, false);
    levels += r[0];
    maxima += r[1];
  }
  ShowProgress(levels, maxima);
  const MessageData everyRow(true);
  // Sets the advance and sale buttons, which the row loop above leaves untouched. It needs type
  // and the rows in place.
  UpdataLevel(&everyRow);
  AdjustBoxSize();
}

std::vector<UpgradeItem*> UpgradePage::Items() const {
  std::vector<UpgradeItem*> items;
  if (!ItemBox) return items;
  for (Transform* child : ItemBox->children()) {
    // Read from the box's children on each call, so there is no second list to keep in step;
    // children without an UpgradeItem are left out.
    if (UpgradeItem* item = child->gameObject().GetComponent<UpgradeItem>()) items.push_back(item);
  }
  return items;
}

bool UpgradePage::UpdataItem() {
  int levels = 0, maxima = 0;
  if (ItemBox) {
    for (Transform* child : ItemBox->children()) {
      UpgradeItem* item = child->gameObject().GetComponent<UpgradeItem>();
      if (!item) continue;
      const UpgradeItem::Result r = item->InitItem();
      levels += r[0];
      maxima += r[1];
    }
  }
  ShowProgress(levels, maxima);
  // True when the rows together have reached their stage maxima, which is what lets the area
  // advance. For example, rows at 10 of 10 and 7 of 10 give 17 against 20, so false.
  return levels == maxima;
}

void UpgradePage::ShowProgress(int levels, int maxima) {
  // Every area has rows, so the sum of maxima is never 0 with the shipped tables; a broken
  // table shows an empty bar rather than a NaN.
  const float share = maxima > 0 ? static_cast<float>(levels) / static_cast<float>(maxima) : 0.0f;
  if (valueImage) valueImage->fillAmount = share;
  // Two levels of three give a share of 0.667 and the text "66%", so 100% appears only when the
  // levels reach the maxima.
  if (valueText) valueText->text = std::to_string(static_cast<int>(share * 100.0f)) + "%";  // cut, not rounded
}

void UpgradePage::UpdataLevel(const MessageData*) {
  // Runs from Init, after an advance and on the UpGrade_Item message. The rows are refreshed first
  // because the button depends on their new totals.
  const bool all = UpdataItem();
  const int stage = GameData::GetLevelValue(type);
  const bool canAdvance = stage != kLastStage && all;
  Show(advancedBtn ? &advancedBtn->gameObject() : nullptr, canAdvance);
  // Always the opposite of the line above, so one of the two buttons shows at a time.
  Show(disAdvancedBtn.get(), !canAdvance);
  // An advance here may be the one that opens the sale.
  Show(sellWorksBtn ? &sellWorksBtn->gameObject() : nullptr, type == AreaNames::Office && Season::SaleOffered());
  if (GuideHook::Present()) {
    const int step = GuideData::GuideCount();
    if (step == GuideStep::BuyAtPlantation || step == GuideStep::BuyAtFactory || step == GuideStep::BuyAtOffice) {
      // The tutorial's count moves on even if the page has no close button; only the pointer to
      // that button is skipped then.
      GuideData::SetGuideCount(step + 1);
      if (RectTransform* close = closeBtn ? closeBtn->gameObject().rectTransform<RectTransform>() : nullptr) {
        GuideHook::GuideClick(*close, glm::vec3(0.0f));
      }
    }
  }
}

void UpgradePage::AdjustBoxSize() {
  RectTransform* box = ItemBox.get();
  if (!box) return;
  // A vertical list from the top: row i sits i row heights down.
  float y = 0.0f;
  for (Transform* child : box->children()) {
    if (auto* row = child->gameObject().rectTransform<RectTransform>()) row->anchoredPosition = {0.0f, y};
    // Y grows upwards, so rows go down in negative steps: three rows sit at 0, -210 and -420, in a
    // box 630 high.
    y -= kRowHeight;
  }
  box->sizeDelta.y = static_cast<float>(box->children().size()) * kRowHeight;
}

void UpgradePage::OnAdvanceClicked() {
  const int stage = GameData::GetLevelValue(type);
  // Stage 4 is the last one that can be raised, to 5.
  if (stage > kLastStage - 1) return;
  for (const AreaVO& sheet : sheetNameList) {
    const ValueVO* v = ValueModel::Instance().GetValueByLevel(sheet.SheetName, SheetLevel::Read(sheet.SheetName));
    // A sheet holds the advance back when the table entry for its level belongs to the current
    // stage and the level is below that stage's maximum. With stage 2, a level 12 entry of stage 2
    // with maximum 20 stops it. A sheet with no entry, or one whose entry belongs to another
    // stage, does not.
    if (v && SheetLevel::Read(sheet.SheetName) < v->StageMaxLevel && v->Stage == stage) {
      Log::Info("无法升级");
      return;
    }
  }
  // The report carries the stage being left, so it comes before the stage is raised.
  UpgradeArea::Report(std::string(UpgradeArea::EventName(type)), stage);
  UpgradeArea::PlayEffect(type);
  Play(kStageUpSound);
  Tally::Add(Tally::Count::StagesAdvanced);  // saved with the stage
  // UpdataLevel and the rows read the stage from GameData, so it has to be stored before they are
  // refreshed.
  GameData::SetLevelValue(type, stage + 1);
  if (levelText) levelText->text = StageText(stage + 1);
  const MessageData everyRow(true);
  UpdataLevel(&everyRow);
  UpdataItem();
}

void UpgradePage::OnCloseClicked() {
  const std::string area = type;  // the pop destroys the page
  UIManager::Instance().PopPanel();
  // From here on only the local copy and static calls are used, since the members went with the
  // page. Outside the tutorial, or once it is over, closing does nothing more.
  if (!GuideHook::Present() || GuideData::GuideCount() == GuideData::kOver) return;
  const char* event = area == "Plantation"   ? "Tutorial:guide_tree_upg_complete"
                      : area == "Production" ? "Tutorial:guide_production_upg_complete"
                      : area == "Office"     ? "Tutorial:guide_office_upg_complete"
                                             : nullptr;
  if (event) {
    if (PluginManager* plugins = PluginManager::Instance()) plugins->CustomEvent(event);
  }
  // The count moves on for an area without an event name as well, and ShowGuide follows it so that
  // it works from the new count.
  GuideData::SetGuideCount(GuideData::GuideCount() + 1);
  GuideHook::ShowGuide();
}

void UpgradePage::OnSellWorksClicked() {
  // Asked again at the tap, because the button's visibility is only as recent as the last
  // UpdataLevel.
  if (Season::SaleOffered()) UIManager::Instance().PushPanel(UIType::SeasonPage);
}

void UpgradePage::OnBuyAmountChosen(int amount) {
  BuyAmount::Choose(amount);
  // While the tutorial runs the switch stays on x1, whatever was tapped.
  if (buyAmountRow) buyAmountRow->Show(BuyAmount::Current());
  // The amount changes what the rows offer but neither their levels nor the stage, so the rows are
  // refreshed without going through UpdataLevel and its tutorial step.
  UpdataItem();
}

void UpgradePage::OnEnter() {
  Play(kOpenSound);
  AddEvent();
}

void UpgradePage::OnExit() {
  Play(kCloseSound);
  // A page closed before Init has no area and so no offer to clear.
  if (!type.empty()) GameData::SetFreeUpGrade(type, "");  // the free offer ends with the page
  if (CameraController* rig = CameraController::Instance()) rig->TweenCameraSize(rig->curSize());
  RemoveEvent();
  // Comes last: the listeners and the message handler are bound to this page and have to be gone
  // before it is.
  gameObject().world().Destroy(&gameObject());
}

void UpgradePage::AddEvent() {
  // Each listener added here needs its twin in RemoveEvent, built from the same object and method,
  // since that pair is what the removal is given to find it by.
  if (advancedBtn) advancedBtn->onClick.AddListener(UIAction<>::Of(this, &UpgradePage::OnAdvanceClicked));
  if (closeBtn) closeBtn->onClick.AddListener(UIAction<>::Of(this, &UpgradePage::OnCloseClicked));
  if (sellWorksBtn) sellWorksBtn->onClick.AddListener(UIAction<>::Of(this, &UpgradePage::OnSellWorksClicked));
  if (buyAmountRow) buyAmountRow->onChosen.AddListener(UIAction<int>::Of(this, &UpgradePage::OnBuyAmountChosen));
  MessageCenter::Instance().Register(MessageName::UpGrade_Item, MessageHandler::Of(this, &UpgradePage::UpdataLevel));
}

void UpgradePage::RemoveEvent() {
  if (advancedBtn) advancedBtn->onClick.RemoveListener(UIAction<>::Of(this, &UpgradePage::OnAdvanceClicked));
  if (closeBtn) closeBtn->onClick.RemoveListener(UIAction<>::Of(this, &UpgradePage::OnCloseClicked));
  if (sellWorksBtn) sellWorksBtn->onClick.RemoveListener(UIAction<>::Of(this, &UpgradePage::OnSellWorksClicked));
  if (buyAmountRow) buyAmountRow->onChosen.RemoveListener(UIAction<int>::Of(this, &UpgradePage::OnBuyAmountChosen));
  MessageCenter::Instance().Remove(MessageName::UpGrade_Item, MessageHandler::Of(this, &UpgradePage::UpdataLevel));
}

}  // namespace cacao
