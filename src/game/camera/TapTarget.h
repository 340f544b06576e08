#pragma once
#include <functional>

#include "engine/scene/Ref.h"

namespace cacao {

class GameObject;
class CameraController;

// A world object's place on the camera's tap event: registered when the object starts,
// removed when it goes. Every listener hears every tap and keeps only its own object.
// The one place where the world's tappable objects (trucks, the factory, forklifts, trees,
// the office) meet the camera rig.
class TapTarget {
 public:
  TapTarget() = default;
  ~TapTarget() { Remove(); }
  TapTarget(const TapTarget&) = delete;
  TapTarget& operator=(const TapTarget&) = delete;

  // False when the scene has no camera rig (tests that build a few objects alone).
  bool Listen(std::function<void(GameObject*)> onClicked);
  void Remove();
  bool listening() const { return id_ != 0; }

 private:
  Ref<CameraController> rig_;
  int id_ = 0;
};

}  // namespace cacao
