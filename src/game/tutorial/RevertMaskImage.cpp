/*
 * Draws the plain image with the context's stencil mode swapped, then restores it for later
 * drawing.
 */
#include "game/tutorial/RevertMaskImage.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(RevertMaskImage)

void RevertMaskImage::Fill(UIDrawContext& context) {
  const UIStencil normal = context.stencil;
  context.stencil = UIStencil::Outside;
  UIImage::Fill(context);
  context.stencil = normal;
}

}  // namespace cacao
