#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace cacao {

class Camera;

// The editor's free camera, kept for its fields: in the game it only takes the main camera
// when none is set, and does nothing else.
class EditorCameraControl : public Component {
  CACAO_COMPONENT(EditorCameraControl)

 public:
  Ref<Camera> cam;
  float editorZoomSpeed = 5.0f;
  float editorMoveSpeed = 5.0f;

  void Fields(JsonFields& f) override;

 protected:
  void Start() override;
};

}  // namespace cacao
