#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "game/camera/TapTarget.h"
#include "game/core/MonoSingleton.h"

namespace cacao {

class ParticleBurst;

// The office building, the third upgrade area: a tap on it flies the camera to it and opens
// the office's upgrade page. Its staff (NpcParents) only bring it to life.
class OfficeScript : public MonoSingleton<OfficeScript> {
  CACAO_COMPONENT(OfficeScript)

 public:
  Ref<GameObject> target;  // where the camera looks when the office is tapped; the tutorial's focus
  Ref<ParticleBurst> par;  // the stage-up effect the upgrade page plays

  void Fields(JsonFields& f) override;
  void OnClicked(GameObject* tapped);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  TapTarget tap_;
};

}  // namespace cacao
