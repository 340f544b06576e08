#pragma once
#include "engine/scene/Component.h"

namespace cacao {

// What the unloading dock asks of a vehicle in its lanes. The forklifts of the plantation
// are such vehicles; the dock only knows them through these three calls, so the production
// line does not depend on the plantation.
class DockForklift : public Component {
 public:
  // Unloading is done: reverse to the lane's head slot.
  virtual void UnloadGoodsEnd() = 0;
  // Leave the dock by the way back.
  virtual void EndFactory() = 0;
  // Go to queue position `index`; at the head slot, unload if it is the lane's turn.
  virtual void FactoryWaitIndex(int index) = 0;
};

}  // namespace cacao
