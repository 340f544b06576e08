/*
 * Passes the turn at a submit point from one farmer to the next.
 */
#include "game/plantation/SubmitPointScript.h"

#include "engine/serialize/JsonFields.h"
#include "game/plantation/FarmerScript.h"
#include "game/plantation/ForkliftScript.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SubmitPointScript)

void SubmitPointScript::Fields(JsonFields& f) { f("isWait", isWait)("ishaveForklift", ishaveForklift); }

void SubmitPointScript::Start() {
  forklift.Reset();
  waitFarmerList.clear();
  waitFarmerList.reserve(kQueue + 1);
}

// The front entry is called but not removed, so a farmer that has handed over must already be off
// the list, or it would be called again itself.
void SubmitPointScript::FarmerBack() {
  // A farmer destroyed while queued leaves no one to call.
  std::erase_if(waitFarmerList, [](const Ref<FarmerScript>& f) { return !f; });
  if (!waitFarmerList.empty()) {
    waitFarmerList.front()->GoFirstWait();
  } else {
    isWait = false;
  }
}

}  // namespace cacao
