#include "game/camera/TapTarget.h"

#include <utility>

#include "game/camera/CameraController.h"

namespace cacao {

bool TapTarget::Listen(std::function<void(GameObject*)> onClicked) {
  Remove();
  CameraController* rig = CameraController::Instance();
  if (!rig) return false;
  rig_ = Ref<CameraController>(rig);
  id_ = rig->onClickEvent.AddListener(std::move(onClicked));
  return true;
}

void TapTarget::Remove() {
  if (id_ == 0) return;
  // The rig may have gone first when the scene is torn down.
  if (CameraController* rig = rig_.get()) rig->onClickEvent.RemoveListener(id_);
  rig_.Reset();
  id_ = 0;
}

}  // namespace cacao
