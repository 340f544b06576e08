/*
 * Turns the stored tutorial step into calls on the guide controller; with no controller instance
 * it returns before reading the step, so GuideOver is not reached either.
 */
#include "game/tutorial/GuideProcess.h"

#include "game/tutorial/GuideController.h"
#include "game/tutorial/GuideData.h"
#include "game/tutorial/GuideStep.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(GuideProcess)

void GuideProcess::ShowGuide() {
  GuideController* guide = GuideController::Instance.get();
  if (!guide) return;
  switch (GuideData::GuideCount()) {
    case GuideStep::TapPlantation:
      guide->ClearGuide();
      GuideData::GuideOver();
      return;
    case GuideStep::ShowPlantation:
      guide->GuideDialog("");
      return;
    case GuideStep::Welcome:
      guide->ResetGuide();
      guide->GuideDialog("");
      return;
    default:
      return;
  }
}

}  // namespace cacao
