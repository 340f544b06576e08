/*
 * Keeps the three bays' measured distances in the running engine's state, so they belong to that
 * run.
 */
#include "game/state/TruckBayPace.h"

#include <array>

#include "engine/Engine.h"

namespace cacao {
namespace {
struct Measured {
  std::array<float, 3> wayIntoBay{};
};
Measured& Ways() { return Engine::Current().run().Get<Measured>(); }
}  // namespace

// The engine is checked first because Ways() needs one; a bay above 2 reads 0.
float TruckBayPace::WayIntoBay(std::size_t bay) { return Engine::Exists() && bay < 3 ? Ways().wayIntoBay[bay] : 0.0f; }

void TruckBayPace::SetWayIntoBay(std::size_t bay, float way) {
  if (bay < 3) Ways().wayIntoBay[bay] = way;
}

void TruckBayPace::ForgetWays() { Ways() = Measured{}; }

}  // namespace cacao
