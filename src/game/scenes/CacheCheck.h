#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "game/state/CacheDifference.h"

namespace cacao {

// The debug self-check of --check-caches N: every N frames it recomputes every value of
// `GameValue` from the save and the tables, and what the factory's heaps show from their
// goods, and logs each difference with the value's name, the cached and the recomputed
// figure. It lives on its own object that survives scene loads; while the game scene is not
// there it has nothing to check.
class CacheCheck : public Component {
  CACAO_COMPONENT(CacheCheck)

 public:
  // Starts the check every `frames` frames (1 or more) for the rest of the run.
  static void StartEvery(int frames);
  // Every difference of the moment (none outside the game scene).
  static std::vector<CacheDifference> Run();
  // Checks made and differences found since the start of the run (the running engine's).
  static std::int64_t checks();
  static std::int64_t differences();

 protected:
  void LateUpdate() override;

 private:
  struct Counts;
  static Counts& Counted();
  int every_ = 1;
  int frame_ = 0;
};

}  // namespace cacao
