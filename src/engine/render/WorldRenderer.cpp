#include "engine/render/WorldRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"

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
  // The interface reaches the frame through the overlay builder or UIOverlay, once: drawing
  // it here as well would lay it twice over the world and race for the glyph atlas's
  // changed region.
  if (overlay_) overlay_(frame, width, height);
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
