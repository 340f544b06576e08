#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// The tutorial's pointer picture bobs up and down over the spot to tap, so the eye finds it.
// It moves only itself inside its parent, which the mask places.
class PointerBob : public Component {
  CACAO_COMPONENT(PointerBob)

 public:
  float height = 40.0f;  // canvas units of the bob
  float period = 0.8f;   // seconds of one bob
  float rest = 50.0f;    // how far above the spot the pointer's tip rests (the hole's edge)

  void Fields(JsonFields& f) override;

 protected:
  void Update() override;

 private:
  float phase_ = 0.0f;
};

}  // namespace cacao
