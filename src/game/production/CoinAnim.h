#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace cacao {

class Transform;

// One coin of a coin burst: thrown up at 5 units per second with a little sideways speed,
// it falls under its own gravity. Once it has fallen for a while it goes back to its pool
// rather than falling (and costing a frame step) for ever.
class CoinAnim : public Component {
  CACAO_COMPONENT(CoinAnim)

 public:
  static constexpr float kThrowSpeed = 5.0f;
  static constexpr float kFallSeconds = 3.0f;

  float i = 0.0f;
  glm::vec3 pos{0.0f};
  float ranX = 0.0f;
  float ranY = 0.0f;
  float iniX = 0.0f;
  float iniY = 0.0f;
  Ref<GameObject> parent;  // set in the template; not used

  void Fields(JsonFields& f) override;
  void InitItem(Transform& par);

 protected:
  void Update() override;
};

}  // namespace cacao
