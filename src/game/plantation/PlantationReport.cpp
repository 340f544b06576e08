/*
 * Feeds the plantation's counters into the game report through two providers, one for the picks
 * and one for the rest. Register only adds the callbacks; the numbers are read when a provider
 * runs.
 */
#include "game/plantation/PlantationReport.h"

#include <string>

#include "engine/Engine.h"
#include "game/core/GameReport.h"
#include "game/state/GameValue.h"

namespace cacao {

PlantationReport& PlantationReport::Current() { return Engine::Current().run().Get<PlantationReport>(); }

void PlantationReport::Register() {
  GameReport::AddProvider(
      "plantation picks",
      [](GameReport::Figures& figures) { figures.emplace_back("picked", std::to_string(Current().picks)); }, true);
  GameReport::AddProvider("plantation", [](GameReport::Figures& figures) {
    const PlantationReport& report = Current();
    // These two are read from the game state, not from this run's counters.
    figures.emplace_back("farmers", std::to_string(GameValue::NumberOfWorkers));
    figures.emplace_back("forklifts", std::to_string(GameValue::NumberOfFroklifts));
    figures.emplace_back("loads handed over", std::to_string(report.handOvers));
    figures.emplace_back("forklift loads delivered", std::to_string(report.deliveries));
  });
}

}  // namespace cacao
