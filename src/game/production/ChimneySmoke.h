#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// The factory chimney's smoke: it rises while anything is on its way through the factory
// and dies down when the hall stands idle, so a glance tells whether the works are busy.
// Sits on the object of the smoke's ParticleBurst.
class ChimneySmoke : public Component {
  CACAO_COMPONENT(ChimneySmoke)

 protected:
  void Update() override;
};

}  // namespace cacao
