#include "game/pages/MainPage.h"

#include <string>

#include "engine/scene/SceneFields.h"
#include "game/core/AudioManager.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(MainPage)

namespace {
constexpr const char* kBackgroundMusic = "Audio/bgm";

void ShowIf(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
void ShowIf(const Ref<Button>& button, bool shown) {
  if (button) ShowIf(Ref<GameObject>(&button->gameObject()), shown);
}
}  // namespace

void MainPage::Fields(JsonFields& f) {
  f("setBtn", setBtn)("coinText", coinText)("diamText", diamText)("coinBox", coinBox)("diamBox", diamBox);
  f("freeCoinPop", freeCoinPop)("getCoinText", getCoinText)("btnBox", btnBox);
  f("truckSpeedBtn", truckSpeedBtn)("workerSpeedBtn", workerSpeedBtn)("forkliftSpeedBtn", forkliftSpeedBtn)("doubleBtn", doubleBtn);
  f("truckSpeedBox", truckSpeedBox)("workerSpeedBox", workerSpeedBox)("forkliftSpeedBox", forkliftSpeedBox)("doubleBox", doubleBox);
  f("truckSpeedText", truckSpeedText)("workerSpeedText", workerSpeedText)("forkliftSpeedText", forkliftSpeedText);
  f("doubleText", doubleText)("canvasBox", canvasBox);
}

void MainPage::OnEnter() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic(kBackgroundMusic, true, true);
  if (UIManager::HaveNotch()) {
    if (auto* page = gameObject().rectTransform<RectTransform>()) {
      page->SetOffsetMax({0.0f, -50.0f});
      page->SetOffsetMin({0.0f, 30.0f});
    }
  }
  const MessageData shown(true);
  UpdateText(&shown);
  AddEvent();
}

void MainPage::OnPause() {
  if (canvasBox) canvasBox->SetEnabled(false);
}

void MainPage::OnResume() {
  if (canvasBox) canvasBox->SetEnabled(true);
}

void MainPage::OnExit() { RemoveEvent(); }

void MainPage::AddEvent() {
  ConnectButtons(true);
  MessageCenter::Instance().Register(MessageName::ADD_Diam, MessageHandler::Of(this, &MainPage::UpdateText));
}

void MainPage::RemoveEvent() {
  ConnectButtons(false);
  MessageCenter::Instance().Remove(MessageName::ADD_Diam, MessageHandler::Of(this, &MainPage::UpdateText));
}

void MainPage::OnDestroy() { RemoveEvent(); }

MainPage::~MainPage() { MessageCenter::Instance().Remove(MessageName::ADD_Diam, MessageHandler::Of(this, &MainPage::UpdateText)); }

void MainPage::ConnectButtons(bool connect) {
  const auto wire = [&](const Ref<Button>& button, void (MainPage::*handler)()) {
    if (!button) return;
    const auto action = UIAction<>::Of(this, handler);
    if (connect) button->onClick.AddListener(action);
    else button->onClick.RemoveListener(action);
  };
  wire(setBtn, &MainPage::SetClicked);
  wire(freeCoinPop, &MainPage::freeCoinClicked);
  wire(truckSpeedBtn, &MainPage::OnTruckSpeedClicked);
  wire(workerSpeedBtn, &MainPage::OnWorkedSpeedClicked);
  wire(forkliftSpeedBtn, &MainPage::OnForkliftSpeedClicked);
  wire(doubleBtn, &MainPage::OnDoubleClicked);
}

void MainPage::UpdateText(const MessageData*) {
  if (coinText) coinText->text = NumUtil::NumToString(GameData::GameCoin());
  if (diamText) diamText->text = std::to_string(GameData::GameDiam());
}

void MainPage::SetClicked() { UIManager::Instance().PushPanel(UIType::SettingPage); }
void MainPage::freeCoinClicked() { UIManager::Instance().PushPanel(UIType::FreeCoinPlane); }
void MainPage::OnWorkedSpeedClicked() { UIManager::Instance().PushPanel(UIType::SpeedPlane); }
void MainPage::OnForkliftSpeedClicked() { UIManager::Instance().PushPanel(UIType::SpeedPlane); }
void MainPage::OnTruckSpeedClicked() { UIManager::Instance().PushPanel(UIType::SpeedPlane); }
void MainPage::OnDoubleClicked() { UIManager::Instance().PushPanel(UIType::DoublePlane); }

void MainPage::Update() {
  ShowIf(forkliftSpeedBtn, GameData::isForkliftSpeed);
  ShowIf(truckSpeedBtn, GameData::isTruckSpeed);
  ShowIf(workerSpeedBtn, GameData::isWorkSpeed);
  ShowIf(forkliftSpeedBox, GameData::DoubleForkliftTime > 0.0f);
  ShowIf(truckSpeedBox, GameData::DoubleTruckTime > 0.0f);
  ShowIf(workerSpeedBox, GameData::DoubleWorkTime > 0.0f);
  ShowIf(doubleBox, GameData::DoubleEarningsTime() > 0.0f);
}

}  // namespace cacao
