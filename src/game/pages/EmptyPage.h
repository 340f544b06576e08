#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFields.h"
#include "game/core/UIBase.h"

namespace cacao {

// A pop-up page with a title and a close button only: the panel of the page types whose
// contents come later. It opens with the open sound and its frame scaling in, and its close
// button pops it; closing plays the close sound and the page removes itself.
class EmptyPage : public UIBase {
  CACAO_COMPONENT(EmptyPage)

 public:
  Ref<Button> closeBtn;
  RectRef frame;

  void Fields(JsonFields& f) override;

  void OnEnter() override;
  void OnExit() override;
  void AddEvent() override;
  void RemoveEvent() override;
  Button* BackButton() override { return closeBtn.get(); }

  void OnCloseClicked();
};

}  // namespace cacao
