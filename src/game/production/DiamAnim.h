#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIFields.h"

namespace cacao {

// One diamond of a diamond grant: it pops out of the button that granted it, rests a
// moment and flies to the diamond counter (the object named "diaRect"), then goes. Runs on
// game time.
class DiamAnim : public Component {
  CACAO_COMPONENT(DiamAnim)

 public:
  static constexpr const char* kCounterName = "diaRect";

  Ref<GameObject> parent;  // set in the template; not used
  RectRef diaStart;
  RectRef diaEnd;

  void Fields(JsonFields& f) override;
  void InitItem(RectTransform& rect);
};

}  // namespace cacao
