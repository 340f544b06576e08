/*
 * Turns the current tutorial step into calls on the live guide controller; without a controller it
 * returns before reading the step, so GuideOver is not reached either.
 */
#include "game/tutorial/GuideProcess.h"

#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideData.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(GuideProcess)

void GuideProcess::ShowGuide() {
  GuideController* guide = GuideController::Instance.get();
  if (!guide) return;
  switch (GuideData::GuideCount()) {
    case 2:
      guide->ClearGuide();
      GuideData::GuideOver();
      return;
    case 1: guide->GuideDialog(""); return;
    case 0:
      guide->ResetGuide();
      guide->GuideDialog("");
      return;
    default: return;
  }
}

}  // namespace cacao
