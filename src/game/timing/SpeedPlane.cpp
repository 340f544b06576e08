/*
 * Offers one of three speed boosts for a rewarded video. Init() stores the boost's type and fills
 * in its icon and texts; the type then picks the table row that the claim and the closing work
 * with. A claim adds seconds to a clock in GameData, which TimeManager counts down and turns into
 * doubled speed. Leaving the page starts the offer's rest, whether or not a boost was won.
 */
#include "game/timing/SpeedPlane.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "game/core/ButtonWiring.h"
#include "game/core/PageSounds.h"
#include "game/core/TipHook.h"
#include "game/core/TipIds.h"
#include "game/core/UIManager.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"
#include "game/services/PluginManager.h"
#include "game/state/GameData.h"
#include "game/state/GloBalModel.h"
#include "game/timing/PlaneTween.h"
#include "game/timing/TimeManager.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SpeedPlane)

namespace {
// What differs between the boosts. The time function returns a reference, so adding to its result
// changes the clock in GameData itself.
struct Boost {
  const char* description;
  const char* icon;
  const char* adsPos;
  float& (*time)();  // the running engine's seconds left
  void (TimeManager::*close)(float);
};

// The type's numeric value is the row index, so the rows must stay in the enum's order. A value
// outside 0 to 2 gives null, which callers have to test.
const Boost* BoostOf(SpeedType type) {
  static const Boost boosts[] = {
      {LocalizationIds::ui_speedup_workerefficiency, "Main/WorkerSpeedAdd", "worker_boost", &GameData::DoubleWorkTime,
       &TimeManager::CloseWorkSpeed},
      {LocalizationIds::ui_speedup_forkliftspeed, "Main/ForkliftSpeedAdd", "forklift_speed_boost",
       &GameData::DoubleForkliftTime, &TimeManager::CloseForkliftSpeed},
      {LocalizationIds::ui_speedup_truckspeed, "Main/TruckSpeedAdd", "van_speed_boost", &GameData::DoubleTruckTime,
       &TimeManager::CloseTruckSpeed},
  };
  const auto index = static_cast<int>(type);
  return index >= 0 && index < 3 ? &boosts[index] : nullptr;
}
}  // namespace

void SpeedPlane::Fields(JsonFields& f) {
  f("Icon", Icon)("titleText", titleText)("desText", desText)("closeBtn", closeBtn)("yesBtn", yesBtn)("plane", plane);
}

void SpeedPlane::Init(SpeedType speedType) {
  _speedType = speedType;
  const Boost* boost = BoostOf(speedType);
  if (!boost) return;
  if (Icon) Icon->sprite = boost->icon;
  if (titleText) {
    titleText->id = LocalizationIds::ui_speedup_title;
    titleText->Refresh();
  }
  if (desText) {
    desText->id = boost->description;
    desText->Refresh();
  }
}

void SpeedPlane::OnEnter() {
  PageSounds::Open();
  PlaneTween::In(plane);
  AddEvent();
}

void SpeedPlane::OnExit() {
  PageSounds::Close();
  // The rest is started here and not in the button handlers, so it follows a claim and a refusal
  // alike.
  if (const Boost* boost = BoostOf(_speedType))
    (TimeManager::Instance().*boost->close)(GloBalModel::Config(GlobalNum::SpeedUp_CDTime));
  // The buttons are unwired first, because the frame is still on screen while it scales or fades
  // out.
  RemoveEvent();
  PlaneTween::OutAndDestroy(plane, gameObject());
}

void SpeedPlane::AddEvent() { ConnectButtons(true); }

void SpeedPlane::RemoveEvent() { ConnectButtons(false); }

void SpeedPlane::ConnectButtons(bool connect) {
  WireButton(yesBtn, this, &SpeedPlane::OnYesClicked, connect);
  WireButton(closeBtn, this, &SpeedPlane::OnCloseClicked, connect);
}

void SpeedPlane::OnYesClicked() {
  // The callback keeps a copy of the type and not the page, so the grant reads nothing from a page
  // that may be gone.
  const SpeedType type = _speedType;
  PluginManager::Instance()->ShowRewardsAd([type](bool earned) {
    if (!earned) {
      TipHook::Show(TipIds::tip_video_not_ready);
      return;
    }
    if (const Boost* boost = BoostOf(type)) {
      PluginManager::Instance()->Event_AdsPos(boost->adsPos);
      // Added to what is left, not set: a boost with 40 s to run goes to 140 s.
      boost->time() += kGrantSeconds;
    }
    UIManager::Instance().PopPanel();
  });
}

void SpeedPlane::OnCloseClicked() { UIManager::Instance().PopPanel(); }

}  // namespace cacao
