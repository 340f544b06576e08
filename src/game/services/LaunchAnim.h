#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// The launch screen's sign of life: its children (three chocolate drops) swell and shrink
// one after the other, on real time, for as long as the screen is up.
class LaunchAnim : public Component {
  CACAO_COMPONENT(LaunchAnim)

 public:
  float period = 0.45f;   // one swell, in seconds
  float stagger = 0.15f;  // from one drop to the next
  float smallest = 0.55f;

  void Fields(JsonFields& f) override;

 protected:
  void Start() override;
};

}  // namespace cacao
