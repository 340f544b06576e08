#pragma once
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"

namespace cacao {

class FarmerScript;
class ForkliftScript;

// One submit point: farmers bring their loads here and hand them to the forklift that
// stands at the point. At most two farmers are assigned at a time, one at the point and
// one queued short of it.
class SubmitPointScript : public Component {
  CACAO_COMPONENT(SubmitPointScript)

 public:
  static constexpr int kQueue = 2;

  bool isWait = false;                            // some farmer is assigned to the point
  std::vector<Ref<FarmerScript>> waitFarmerList;  // in order of assignment
  bool ishaveForklift = false;                    // a forklift stands here and takes loads
  Ref<ForkliftScript> forklift;                   // the forklift on its way here or present

  void Fields(JsonFields& f) override;
  // A farmer has just handed its load over: the next in line walks up, or the point is free.
  void FarmerBack();

 protected:
  void Start() override;
};

}  // namespace cacao
