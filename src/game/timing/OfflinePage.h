#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"
#include "game/timing/OfflineReward.h"

namespace cacao {

class LocalizationText;

// "Welcome back": the coins the factory earned while the player was away, paid once when
// closed or twice after a rewarded video. Under the amount it says how much of the time
// away was counted, whether the clock could be checked, and which link of the chain held
// the pay back. The page is modal: its backdrop takes every tap until it closes. What it
// pays waits in the save (OfflinePending) until it is taken, so closing the window over it
// loses nothing, and taking it clears it in the same save, so it is never paid twice.
class OfflinePage : public UIBase {
  CACAO_COMPONENT(OfflinePage)

 public:
  Ref<Button> closeBtn;
  Ref<Button> receBtn;
  Ref<Text> valueText;
  Ref<GameObject> cointran;  // set in the template; the page does not use it
  float coinValue = 0.0f;
  RectRef plane;
  Ref<LocalizationText> awayText;
  Ref<LocalizationText> clockText;
  Ref<LocalizationText> farmersText, forkliftsText, trucksText;
  Ref<LocalizationText> slowestText;

  void Fields(JsonFields& f) override;

  // The amount for `value` seconds away; called right after the page opened.
  void InitValue(int value);
  const OfflineReward& reward() const { return reward_; }

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  void OnCloseClicked();
  void OnReceClicked();

 private:
  void ConnectButtons(bool connect);
  void ShowBreakdown();
  void Pay(float multiplier);

  OfflineReward reward_;
};

}  // namespace cacao
