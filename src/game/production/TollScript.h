#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace cacao {

class GameObject;

// The toll gate's two barriers: the entry barrier rises when a truck is sent into the
// factory, the exit barrier when a truck sells its goods. Each rises, stays up 2 s and goes
// down; a new opening while it is up or waiting keeps it up for 2 s after that opening.
class TollScript : public Component {
  CACAO_COMPONENT(TollScript)
 public:
  Ref<GameObject> comeFence;
  Ref<GameObject> backFence;

  void Fields(JsonFields& f) override;
  void ComeFenceUp();
  void BackFenceUp();

  int comeOpenings() const { return comeOpenings_; }
  int backOpenings() const { return backOpenings_; }

 private:
  static void FenceUp(GameObject* fence, float angle);
  int comeOpenings_ = 0;
  int backOpenings_ = 0;
};

}  // namespace cacao
