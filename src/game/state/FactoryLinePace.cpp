/*
 * Keeps the measured time in the running engine's run, so a new engine starts at 0; reading works
 * without an engine, setting needs one.
 */
#include "game/state/FactoryLinePace.h"

#include "engine/Engine.h"

namespace cacao {
namespace {
struct Measured {
  float firstUnitSeconds = 0.0f;
};
}  // namespace

float FactoryLinePace::FirstUnitSeconds() {
  return Engine::Exists() ? Engine::Current().run().Get<Measured>().firstUnitSeconds : 0.0f;
}

void FactoryLinePace::SetFirstUnitSeconds(float seconds) {
  Engine::Current().run().Get<Measured>().firstUnitSeconds = seconds;
}

}  // namespace cacao
