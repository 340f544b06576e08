#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "game/camera/AreaSpots.h"
#include "game/core/MessageData.h"
#include "game/core/UIBase.h"
#include "game/state/Enums.h"

namespace cacao {

// The heads-up display at the bottom of the panel stack: the coin and diamond balances,
// the settings, achievements and free-coin buttons, the column of boost offers with their countdown
// badges and the three area shortcuts. Hidden while a pop-up page is open. The balances are redrawn on every "ADDDiam".
class MainPage : public UIBase {
  CACAO_COMPONENT(MainPage)

 public:
  // A world torn down whole (the game ending, a test's engine) calls no OnDestroy: the
  // registration is taken back here too, so no message reaches a page that is gone.
  ~MainPage() override;

  Ref<Button> setBtn;
  Ref<Text> coinText;
  Ref<Text> diamText;
  RectRef coinBox;
  RectRef diamBox;
  Ref<Button> freeCoinPop;
  Ref<GameObject> getCoinText;
  RectRef btnBox;
  Ref<Button> truckSpeedBtn, workerSpeedBtn, forkliftSpeedBtn, doubleBtn;
  Ref<GameObject> truckSpeedBox, workerSpeedBox, forkliftSpeedBox, doubleBox;
  Ref<Text> truckSpeedText, workerSpeedText, forkliftSpeedText, doubleText;
  Ref<Canvas> canvasBox;
  // The area shortcuts at the bottom: each flies the camera to its building. Their row shows
  // once the tutorial is over (it flies the camera itself until then).
  Ref<GameObject> areaBox;
  Ref<Button> plantationBtn, factoryBtn, officeBtn;
  // The trophy beside the settings: the achievements page.
  Ref<Button> goalBtn;

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;

  // Handler of "ADDDiam" (the payload is not read).
  void UpdateText(const MessageData* data);

  // A world point (or, with ifUI, a point of the interface's own space) as a point of
  // the page's rectangle; (0, 0) when it lies behind the camera.
  glm::vec2 UIPosSetMainCanvas(const glm::vec3& targetPos, bool ifUI);
  // A floating coin label at the world point: it pops in, rises 80 units and goes after 2 s.
  void GetCoin(const std::string& value, const glm::vec3& pos);

  void SetClicked();
  void OnGoalsClicked();
  void freeCoinClicked();
  void OnWorkedSpeedClicked();
  void OnForkliftSpeedClicked();
  void OnTruckSpeedClicked();
  void OnDoubleClicked();
  void OnPlantationClicked();
  void OnFactoryClicked();
  void OnOfficeClicked();

 protected:
  void Update() override;
  // The back key closes the pop-up on top (the main page stays).
  void LateUpdate() override;
  // The page never pops, so a scene change is what ends it: its message registration goes
  // with it rather than pointing at a page that is gone.
  void OnDestroy() override;

 private:
  void ConnectButtons(bool connect);
  // Pushes the speed page and sets it up for the boost.
  void OpenSpeedPlane(SpeedType type);
  // Flies the camera to the area's tap point, as a tap on the building does (the page is
  // not opened: the player taps the building for that). Not while the tutorial steers.
  void FlyToArea(AreaSpot area);
  void StartOrEndTutorial();
  // The display step's free-coin part: the button and the boost column's place.
  void ShowFreeCoinOffer();
  glm::vec2 UIPosSetPopCanvas(const glm::vec3& targetPos, bool ifUI);
};

}  // namespace cacao
