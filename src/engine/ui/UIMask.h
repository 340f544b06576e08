#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace cacao {

// A stencil mask: its rectangle goes into the stencil while its subtree draws, and its
// subtree's ordinary quads show only inside it. It draws nothing of its own; an element of
// the subtree that draws Outside the mask (RevertMaskImage) shows everywhere else, which is
// how a layer darkens the screen around a hole.
class UIMask : public Component {
  CACAO_COMPONENT(UIMask)
};

}  // namespace cacao
