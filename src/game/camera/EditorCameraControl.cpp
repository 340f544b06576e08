/*
 * Reads a camera reference and two speeds from its fields and, at start, takes the main camera if
 * the reference is empty.
 */
#include "game/camera/EditorCameraControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(EditorCameraControl)

void EditorCameraControl::Fields(JsonFields& f) {
  f("cam", cam)("editorZoomSpeed", editorZoomSpeed)("editorMoveSpeed", editorMoveSpeed);
}

void EditorCameraControl::Start() {
  if (!cam) cam = Ref<Camera>(Camera::main());
}

}  // namespace cacao
