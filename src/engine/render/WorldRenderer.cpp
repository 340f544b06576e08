#include "engine/render/WorldRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace cacao {

WorldRenderer::WorldRenderer() : meshes_(MeshLibrary::WithGameModels()) {}

WorldRenderer& WorldRenderer::Current() {
  static WorldRenderer renderer;
  return renderer;
}

void WorldRenderer::Build(RenderFrame& frame, int width, int height, const Camera* camera) {
  frame.Clear();
  frame.meshes = &meshes_;
  frame.camera.viewport = {0, 0, width, height};
  if (!camera) camera = Camera::main();
  if (overlay_) overlay_(frame, width, height);
  // The interface is laid out for this surface and drawn over the world.
  UISystem::Current().SetScreenSize(glm::vec2(width, height));
  UISystem::Current().Draw(frame.ui);
  if (!camera) return;
  // Projections read the screen size; a capture at another size draws what that size sees.
  const int oldWidth = Screen::width(), oldHeight = Screen::height();
  Screen::SetSize(width, height);
  frame.camera.view = camera->viewMatrix();
  frame.camera.projection = camera->projectionMatrix();
  frame.camera.viewProjection = frame.camera.projection * frame.camera.view;
  frame.camera.clearColour = camera->backgroundColour;
  Drawable::All().ForEach([&](Drawable& drawable) {
    if (drawable.isActiveAndEnabled()) drawable.Draw(frame, *camera);
  });
  Screen::SetSize(oldWidth, oldHeight);
  frame.Finish();
}

}  // namespace cacao
