#pragma once
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// The attention wobble of a button: it pops in when shown, and every five seconds it
// swings about its centre with a shrinking amplitude (about 0.43 s with the defaults).
class BtnAnim : public Component {
  CACAO_COMPONENT(BtnAnim)

 public:
  float angle = 30.0f;
  float step = 0.0f;
  float time = 0.0f;

  void Fields(JsonFields& f) override;
  const MethodTable* Methods() const override;
  // The wobble start, repeated every five seconds.
  void StartShake();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace cacao
