#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIImage.h"
#include "game/core/UIBase.h"
#include "game/state/Enums.h"

namespace cacao {

class LocalizationText;

// The offer of one speed boost: 100 s more of doubled speed for the farmers, the forklifts or
// the trucks for a rewarded video; grants add up. Closing it, with or without a boost, hides
// the same offer on the main page for 50 s.
class SpeedPlane : public UIBase {
  CACAO_COMPONENT(SpeedPlane)

 public:
  Ref<UIImage> Icon;
  Ref<LocalizationText> titleText;
  Ref<LocalizationText> desText;
  Ref<Button> closeBtn;
  Ref<Button> yesBtn;
  RectRef plane;
  SpeedType _speedType = SpeedType::worker;

  static constexpr float kGrantSeconds = 100.0f;

  void Fields(JsonFields& f) override;

  void Init(SpeedType speedType);

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  void OnYesClicked();
  void OnCloseClicked();

 private:
  void ConnectButtons(bool connect);
};

}  // namespace cacao
