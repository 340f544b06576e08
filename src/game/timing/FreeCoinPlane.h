#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"

namespace cacao {

// The free-coin car's offer: coins pegged to the current upgrade prices, computed once when
// the page opens, for a rewarded video (during the tutorial, for nothing). Taken or
// declined, the car drives away and the next one comes ADCoins_CDTime seconds after it has
// left. The page pays at most once: after it has closed, a video that ends late pays nothing.
class FreeCoinPlane : public UIBase {
  CACAO_COMPONENT(FreeCoinPlane)

 public:
  static constexpr int kFlyingCoins = 20;

  Ref<Button> closeBtn;
  Ref<Text> valueText;
  Ref<Button> yesBtn;
  Ref<GameObject> videoIcon;
  RectRef plane;
  RectRef yesText;
  float value = 0.0f;

  void Fields(JsonFields& f) override;

  // Opens the page while the car offers coins, once however many taps ask in a frame (the
  // car and the main page's button both lead here).
  static void Open();

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;

  void ClosePage();
  void OnYesClicked();
  // The back key declines as the close button does, once the tutorial is over; its free-coin
  // step waits for the claim, so there the key does nothing.
  Button* BackButton() override;

 private:
  void ConnectButtons(bool connect);
  void InitValue();
  // After the opening tween, at the tutorial's free-coin step: no video, the guide's finger
  // on the button.
  void TutorialHook();
  // The coins fly, the balance grows, the car leaves (reported), the page closes.
  void Grant();

  bool open_ = false;
};

}  // namespace cacao
