/*
 * Lists the colour and tap flag as fields and accepts taps anywhere by default.
 */
#include "engine/ui/Graphic.h"

#include "engine/serialize/JsonFields.h"

namespace cacao {

void Graphic::Fields(JsonFields& f) { f("color", color)("raycastTarget", raycastTarget); }

bool Graphic::IsRaycastLocationValid(const glm::vec2&) const { return true; }

}  // namespace cacao
