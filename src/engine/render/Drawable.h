#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace cacao {

class Camera;
class RenderFrame;
class MeshLibrary;

// A component that puts something in the frame: mesh renderers, instanced groups, labels,
// particles. Enabled drawables in active objects are kept in one list so that building a
// frame never walks the whole hierarchy.
class Drawable : public Component {
 public:
  // Adds this frame's draws. Called once per drawn frame, after LateUpdate.
  virtual void Draw(RenderFrame& frame, const Camera& camera) = 0;
  static LiveList<Drawable>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  std::size_t liveSlot_ = LiveList<Drawable>::kNoSlot;  // where this one sits in All()
};

}  // namespace cacao
