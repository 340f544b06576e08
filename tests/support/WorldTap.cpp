/*
 * Points the camera at the place, gives it time to move, then plays a scripted tap frame by frame
 * until it ends.
 */
#include "support/WorldTap.h"

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "support/TestGame.h"

namespace cacao::test {

void TapWorldPoint(TestGame& game, CameraController& camera, glm::vec3 world, float orthographicSize) {
  camera.Focus(world, orthographicSize, 37.0f, nullptr, 0.1f);
  game.Seconds(0.3f);
  ScriptedInput script;
  // The screen point is worked out once, so the camera must have arrived by now.
  script.Tap(glm::vec2(camera.cam->WorldToScreenPoint(world)));
  while (!script.finished()) game.Frames(1);
  game.Frames(1);
}

}  // namespace cacao::test
