#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIImage.h"

namespace cacao {

// An image drawn everywhere except where its enclosing stencil mask drew (the stencil
// comparison "not equal"): laid over the whole screen inside the tutorial's hole, it darkens
// the screen around the hole and leaves the spot to tap clear.
class RevertMaskImage : public UIImage {
  CACAO_COMPONENT(RevertMaskImage)

 public:
  void Fill(UIDrawContext& context) override;
};

}  // namespace cacao
