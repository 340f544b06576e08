#pragma once
#include <functional>

#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderFrame.h"

namespace cacao {

class Camera;

// Turns the world into a RenderFrame: the main camera's view and every enabled drawable.
// Owns the game's mesh library. The interface (overlay) is added by whoever draws it,
// through the frame's overlay hooks, after the world.
class WorldRenderer {
 public:
  static WorldRenderer& Current();

  MeshLibrary& meshes() { return meshes_; }
  // Fills `frame` for a surface of `width` x `height` pixels as seen by `camera`
  // (the main camera when null). A world without a camera gives a cleared frame.
  void Build(RenderFrame& frame, int width, int height, const Camera* camera = nullptr);
  // The interface toolkit installs what it draws over the world; Build calls it last.
  using OverlayBuilder = std::function<void(RenderFrame& frame, int width, int height)>;
  void SetOverlayBuilder(OverlayBuilder builder) { overlay_ = std::move(builder); }

 private:
  WorldRenderer();
  MeshLibrary meshes_;
  OverlayBuilder overlay_;
};

}  // namespace cacao
