#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// Settings for a whole part of the interface: its opacity (multiplied into everything
// below), whether its controls take taps, and whether its elements stop taps at all
// (a group that does not block lets taps through to what lies behind it).
class CanvasGroup : public Component {
  CACAO_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Fields(JsonFields& f) override;
};

}  // namespace cacao
