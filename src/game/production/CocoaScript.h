#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// Marks a cocoa item; it has no behaviour and nothing looks it up.
class CocoaScript : public Component {
  CACAO_COMPONENT(CocoaScript)
};

}  // namespace cacao
