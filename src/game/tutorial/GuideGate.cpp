/*
 * Keeps no flag itself; asks GuideData on each call.
 */
#include "game/tutorial/GuideGate.h"

#include "game/tutorial/GuideData.h"

namespace cacao {

// Step 18 still gives false, only -1 true.
bool GuideGate::TutorialOver() { return GuideData::GuideCount() == GuideData::kOver; }

}  // namespace cacao
