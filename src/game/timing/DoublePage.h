#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIImage.h"
#include "game/core/UIBase.h"

namespace cacao {

class LocalizationText;

// Double earnings: how full the stored clock is, and DoubleOutputTime seconds more of it for
// each rewarded video, never above DoubleOutputMaxTime. The clock survives a restart (it is
// saved) but does not run while the game is not running. Closing hides the offer for 50 s.
class DoublePage : public UIBase {
  CACAO_COMPONENT(DoublePage)

 public:
  Ref<Button> closeBtn;
  Ref<Button> yesBtn;
  RectRef plane;
  Ref<UIImage> valueProgress;
  Ref<Text> valueTime;
  float maxValue = 0.0f;
  Ref<LocalizationText> desText;

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  void OnYesClicked();
  void OnCloseClicked();

 protected:
  void Update() override;

 private:
  void ConnectButtons(bool connect);
};

}  // namespace cacao
