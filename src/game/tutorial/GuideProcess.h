#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// One operation a control can be bound to, for the first steps of the tutorial: at step 2 it
// ends the tutorial, at step 1 it shows an empty dialog, at step 0 it clears the highlight
// first; at any other step it does nothing.
class GuideProcess : public Component {
  CACAO_COMPONENT(GuideProcess)

 public:
  void ShowGuide();
};

}  // namespace cacao
