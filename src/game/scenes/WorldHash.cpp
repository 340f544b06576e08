/*
 * Feeds the current world's trees, farmers, forklifts and trucks into the state hash. Register
 * hands MixMovers to StateHash under the name "world", and each run of MixMovers gathers the
 * objects afresh through EachOf.
 */
#include "game/scenes/WorldHash.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/plantation/FarmerScript.h"
#include "game/plantation/ForkliftScript.h"
#include "game/plantation/TreeScript.h"
#include "game/production/TruckScript.h"
#include "game/state/StateHash.h"

namespace cacao {
namespace {

template <class T, class Fn>
void EachOf(Fn&& fn) {
  std::vector<T*> found;
  World::Current().FindObjectsOfType<T>(found, true);
  for (T* item : found) fn(*item);
}

// A field that is not mixed here can differ between two runs without this source showing it; a
// tree's position is such a field.
void MixMovers(StateHash& h) {
  EachOf<TreeScript>([&h](TreeScript& t) {
    h.Mix(static_cast<int>(t.treeState));
    h.Mix(t.isCut);
  });
  EachOf<FarmerScript>([&h](FarmerScript& f) {
    h.Mix(static_cast<int>(f.state));
    h.Mix(f.isHaveCocoa);
    h.Mix(f.transform().position());
  });
  EachOf<ForkliftScript>([&h](ForkliftScript& f) {
    h.Mix(static_cast<int>(f.state));
    h.Mix(f.curCapacity);
    h.Mix(f.facIndex);
    h.Mix(f.transform().position());
  });
  EachOf<TruckScript>([&h](TruckScript& t) {
    h.Mix(static_cast<int>(t.status()));
    h.Mix(t.cargo());
    h.Mix(t.transform().position());
  });
}

}  // namespace

void WorldHash::Register() { StateHash::AddSource("world", MixMovers); }

}  // namespace cacao
