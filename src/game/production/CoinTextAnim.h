#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace cacao {

// A text that rises at 5 units per second from where it was made, keeping its place across
// and in depth.
class CoinTextAnim : public Component {
  CACAO_COMPONENT(CoinTextAnim)

 public:
  static constexpr float kRiseSpeed = 5.0f;

  float i = 0.0f;
  glm::vec3 pos{0.0f};
  float iniY = 0.0f;

  void Fields(JsonFields& f) override;
  void Init();

 protected:
  void Update() override;
};

}  // namespace cacao
