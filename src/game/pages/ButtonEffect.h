#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace cacao {

// The press feedback of a button: a quick shrink and back, and a click sound. A tap on a
// button that is not interactable gives neither.
class ButtonEffect : public Component, public PointerClickHandler {
  CACAO_COMPONENT(ButtonEffect)

 public:
  bool enableScaleEffect = true;
  glm::vec3 initScale{1.0f};
  bool ifPlayerSoundEffect = true;
  float scale = 0.93f;
  float during = 0.3f;
  std::shared_ptr<AudioClip> soundClip;

  void Fields(JsonFields& f) override;
  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace cacao
