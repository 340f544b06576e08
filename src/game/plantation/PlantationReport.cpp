/*
 * Hands the plantation's counters and the staff numbers of GameValue to GameReport as named text
 * figures.
 */
#include "game/plantation/PlantationReport.h"

#include <string>

#include "game/core/GameReport.h"
#include "game/state/GameValue.h"

namespace cacao {

// The providers read the statics when they run, so each shows the values of that moment, not of
// registration.
void PlantationReport::Register() {
  GameReport::AddProvider(
      "plantation picks", [](GameReport::Figures& figures) { figures.emplace_back("picked", std::to_string(picks)); },
      true);
  GameReport::AddProvider("plantation", [](GameReport::Figures& figures) {
    figures.emplace_back("farmers", std::to_string(GameValue::NumberOfWorkers));
    figures.emplace_back("forklifts", std::to_string(GameValue::NumberOfFroklifts));
    figures.emplace_back("loads handed over", std::to_string(handOvers));
    figures.emplace_back("forklift loads delivered", std::to_string(deliveries));
  });
}

// Farmer and forklift numbers belong to GameValue and stay.
void PlantationReport::Reset() { picks = handOvers = deliveries = 0; }

}  // namespace cacao
