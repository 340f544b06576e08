/*
 * Binds a canvas group's opacity, interactable flag and raycast blocking to named JSON fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/serialize/JsonFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Fields(JsonFields& f) {
  f("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
}

}  // namespace cacao
