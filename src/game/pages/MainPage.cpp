#include "game/pages/MainPage.h"

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/camera/CameraController.h"
#include "game/core/AudioManager.h"
#include "game/core/ButtonWiring.h"
#include "game/core/GuideHook.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageName.h"
#include "game/core/UIManager.h"
#include "game/core/UIType.h"
#include "game/pages/SettingPage.h"
#include "game/plantation/FreeCoinCarScript.h"
#include "game/state/GameData.h"
#include "game/state/NumUtil.h"
#include "game/timing/FreeCoinPlane.h"
#include "game/timing/GameTimer.h"
#include "game/timing/SpeedPlane.h"
#include "game/timing/TimeManager.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideStep.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(MainPage)

namespace {
constexpr const char* kBackgroundMusic = "Audio/bgm";
// The boost column's place from the free-coin button's: below it while it shows.
constexpr float kColumnBelowOffer = -80.0f;
constexpr float kColumnWithoutOffer = 20.0f;
// An area shortcut's flight: the view a tap on the building gives.
constexpr float kAreaViewSize = 25.0f;
constexpr float kAreaViewDistance = 37.0f;
constexpr float kAreaFlightSeconds = 0.6f;

void ShowIf(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
void ShowIf(const Ref<Button>& button, bool shown) {
  if (button) ShowIf(Ref<GameObject>(&button->gameObject()), shown);
}
// An offer's button shows while the offer stands or while its boost runs, so the badge can count
// the boost down; it takes a tap only while the offer stands, so an offer closed a moment ago is
// not taken again through the badge.
void ShowOffer(const Ref<Button>& button, bool offered, bool running) {
  ShowIf(button, offered || running);
  if (button) button->interactable = offered;
}
// A badge's minutes and seconds left, the fraction cut off; rewritten only when it changes.
void ShowTimeLeft(const Ref<Text>& text, float seconds) {
  if (!text) return;
  std::string shown = GameTimer::FormatTime2(static_cast<int>(seconds));
  if (text->text != shown) text->text = std::move(shown);
}
}  // namespace

void MainPage::Fields(JsonFields& f) {
  f("setBtn", setBtn)("coinText", coinText)("diamText", diamText)("coinBox", coinBox)("diamBox", diamBox);
  f("freeCoinPop", freeCoinPop)("getCoinText", getCoinText)("btnBox", btnBox);
  f("truckSpeedBtn", truckSpeedBtn)("workerSpeedBtn", workerSpeedBtn)("forkliftSpeedBtn", forkliftSpeedBtn)("doubleBtn",
                                                                                                            doubleBtn);
  f("truckSpeedBox", truckSpeedBox)("workerSpeedBox", workerSpeedBox)("forkliftSpeedBox", forkliftSpeedBox)("doubleBox",
                                                                                                            doubleBox);
  f("truckSpeedText", truckSpeedText)("workerSpeedText", workerSpeedText)("forkliftSpeedText", forkliftSpeedText);
  f("doubleText", doubleText)("canvasBox", canvasBox);
  f("areaBox", areaBox)("plantationBtn", plantationBtn)("factoryBtn", factoryBtn)("officeBtn", officeBtn);
  f("goalBtn", goalBtn);
}

void MainPage::OnEnter() {
  UIManager::Instance().coinCounter = coinBox.object;
  SettingPage::Init();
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
  // May open the offline page on top of this one.
  TimeManager::Instance().InitTimer();
  StartOrEndTutorial();
  ShowIf(areaBox, GuideData::GuideCount() == GuideData::kOver);
}

// A tutorial left unfinished counts as finished at the next start: it never resumes halfway.
void MainPage::StartOrEndTutorial() {
  if (GuideData::GuideCount() != GuideStep::Welcome) {
    GuideData::GuideOver();
    GuideHook::ClearGuide();
    return;
  }
  GuideHook::ShowGuide();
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

MainPage::~MainPage() {
  MessageCenter::Instance().Remove(MessageName::ADD_Diam, MessageHandler::Of(this, &MainPage::UpdateText));
}

void MainPage::ConnectButtons(bool connect) {
  WireButton(setBtn, this, &MainPage::SetClicked, connect);
  WireButton(goalBtn, this, &MainPage::OnGoalsClicked, connect);
  WireButton(freeCoinPop, this, &MainPage::freeCoinClicked, connect);
  WireButton(truckSpeedBtn, this, &MainPage::OnTruckSpeedClicked, connect);
  WireButton(workerSpeedBtn, this, &MainPage::OnWorkedSpeedClicked, connect);
  WireButton(forkliftSpeedBtn, this, &MainPage::OnForkliftSpeedClicked, connect);
  WireButton(doubleBtn, this, &MainPage::OnDoubleClicked, connect);
  WireButton(plantationBtn, this, &MainPage::OnPlantationClicked, connect);
  WireButton(factoryBtn, this, &MainPage::OnFactoryClicked, connect);
  WireButton(officeBtn, this, &MainPage::OnOfficeClicked, connect);
}

void MainPage::UpdateText(const MessageData*) {
  if (coinText) coinText->text = NumUtil::NumToString(GameData::GameCoin());
  if (diamText) diamText->text = std::to_string(GameData::GameDiam());
}

glm::vec2 MainPage::UIPosSetMainCanvas(const glm::vec3& targetPos, bool ifUI) {
  return UIPosSetPopCanvas(targetPos, ifUI);
}

// Converts in two steps: first to a screen point, from the canvas or through the main camera, then
// into the page's rectangle. (0, 0) is returned when a step can't be done, and also for a point
// that really maps there.
glm::vec2 MainPage::UIPosSetPopCanvas(const glm::vec3& targetPos, bool ifUI) {
  const auto* page = gameObject().rectTransform<RectTransform>();
  if (!page) return glm::vec2(0.0f);
  glm::vec2 screen;
  if (ifUI) {
    // The interface is drawn straight onto the screen: its points are canvas points.
    screen = UISystem::Current().CanvasToScreen(glm::vec2(targetPos), *page);
  } else {
    const Camera* camera = Camera::main();
    if (!camera) return glm::vec2(0.0f);
    const glm::vec3 projected = camera->WorldToScreenPoint(targetPos);
    if (projected.z < 0.0f) return glm::vec2(0.0f);  // behind the camera: not on the page
    screen = glm::vec2(projected);
  }
  glm::vec2 local(0.0f);
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*page, screen, local)) return glm::vec2(0.0f);
  return local;
}

void MainPage::GetCoin(const std::string& value, const glm::vec3& pos) {
  if (!getCoinText) return;
  GameObject* label = gameObject().world().Instantiate(*getCoinText, &transform());
  // Switched on explicitly, so the object it is copied from can itself stay inactive.
  label->SetActive(true);
  if (Text* text = label->GetComponentInChildren<Text>(true)) text->text = value;
  label->transform().SetLocalScale(glm::vec3(0.0f));
  Tweens::Scale(label->transform(), 1.0f, 0.6f).SetEase(Ease::OutSine);
  if (auto* rect = label->rectTransform<RectTransform>()) {
    // The position is a world point, so it goes through the camera. It has to be set before the
    // relative move below, which starts from it.
    rect->anchoredPosition = UIPosSetMainCanvas(pos, false);
    // Up by 80 from where it appears (the anchored and the local move are one here).
    Tweens::AnchoredMove(*rect, {0.0f, 80.0f}, 2.0f).SetRelative();
  }
  // The delay equals the 2 s of the rise, so the label goes as the move ends.
  gameObject().world().Destroy(label, 2.0f);
}

void MainPage::SetClicked() { UIManager::Instance().PushPanel(UIType::SettingPage); }
void MainPage::OnGoalsClicked() { UIManager::Instance().PushPanel(UIType::AchievementPage); }
void MainPage::freeCoinClicked() { FreeCoinPlane::Open(); }
void MainPage::OnWorkedSpeedClicked() { OpenSpeedPlane(SpeedType::worker); }
void MainPage::OnForkliftSpeedClicked() { OpenSpeedPlane(SpeedType::forklift); }
void MainPage::OnTruckSpeedClicked() { OpenSpeedPlane(SpeedType::truck); }

void MainPage::OnPlantationClicked() { FlyToArea(AreaSpot::Plantation); }
void MainPage::OnFactoryClicked() { FlyToArea(AreaSpot::Factory); }
void MainPage::OnOfficeClicked() { FlyToArea(AreaSpot::Office); }

void MainPage::FlyToArea(AreaSpot area) {
  CameraController* camera = CameraController::Instance();
  if (!camera || camera->LockMoveAndScale()) return;
  const std::optional<glm::vec3> at = AreaSpots::PositionOf(area);
  if (!at) return;
  // The size and distance of a tap on the building, a little slower, for the longer way.
  camera->Focus(*at, kAreaViewSize, kAreaViewDistance, nullptr, kAreaFlightSeconds);
}

void MainPage::OpenSpeedPlane(SpeedType type) {
  GameObject* panel = UIManager::Instance().PushPanel(UIType::SpeedPlane);
  // One panel type serves the three boosts, and Init tells it which one was tapped. It is skipped
  // when no panel came back or the panel has no SpeedPlane.
  if (SpeedPlane* plane = panel ? panel->GetComponent<SpeedPlane>() : nullptr) plane->Init(type);
}
void MainPage::OnDoubleClicked() { UIManager::Instance().PushPanel(UIType::DoublePlane); }

void MainPage::LateUpdate() {
  if (Input::Current().GetKeyDown(Key::Escape)) UIManager::Instance().PressBack();
}

void MainPage::Update() {
  const float doubleLeft = GameData::DoubleEarningsTime();
  ShowOffer(forkliftSpeedBtn, GameData::isForkliftSpeed(), GameData::DoubleForkliftTime() > 0.0f);
  ShowOffer(truckSpeedBtn, GameData::isTruckSpeed(), GameData::DoubleTruckTime() > 0.0f);
  ShowOffer(workerSpeedBtn, GameData::isWorkSpeed(), GameData::DoubleWorkTime() > 0.0f);
  // Double earnings follow their offer like the boosts: without it the button stood always,
  // and two hours of doubled sales were a few taps away at any moment.
  ShowOffer(doubleBtn, GameData::isDoubleEarnings(), doubleLeft > 0.0f);
  ShowIf(forkliftSpeedBox, GameData::DoubleForkliftTime() > 0.0f);
  ShowIf(truckSpeedBox, GameData::DoubleTruckTime() > 0.0f);
  ShowIf(workerSpeedBox, GameData::DoubleWorkTime() > 0.0f);
  ShowIf(doubleBox, doubleLeft > 0.0f);
  ShowTimeLeft(forkliftSpeedText, GameData::DoubleForkliftTime());
  ShowTimeLeft(truckSpeedText, GameData::DoubleTruckTime());
  ShowTimeLeft(workerSpeedText, GameData::DoubleWorkTime());
  ShowTimeLeft(doubleText, doubleLeft);
  ShowFreeCoinOffer();
  // The tutorial never comes back once over: the save is asked only until the row shows.
  if (areaBox && !areaBox->activeSelf()) ShowIf(areaBox, GuideData::GuideCount() == GuideData::kOver);
}

// The free-coin button while the car waits with its offer; the boost column steps down
// below it, and back up when the offer ends.
void MainPage::ShowFreeCoinOffer() {
  const auto& car = FreeCoinCarScript::Instance;
  // An empty car instance counts as no offer.
  const bool shown = car && car->isFree;
  ShowIf(freeCoinPop, shown);
  RectTransform* column = btnBox.get();
  auto* button = freeCoinPop ? freeCoinPop->gameObject().rectTransform<RectTransform>() : nullptr;
  if (!column || !button) return;
  // Set from the button's place each time rather than added up, so repeated frames don't make the
  // column drift. With the button at y 100, the column is at 20 during an offer and at 120
  // otherwise.
  column->anchoredPosition.y = button->anchoredPosition.y + (shown ? kColumnBelowOffer : kColumnWithoutOffer);
}

}  // namespace cacao
