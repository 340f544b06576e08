#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "app/SimulatedPlayer.h"

namespace cacao {

class Engine;

struct SimulationSettings {
  double hours = 1.0;
  Strategy strategy = Strategy::Greedy;
  bool takeOffers = false;  // --ads yes: the player watches the videos the pages offer
  std::optional<std::filesystem::path> csv;
  std::optional<std::filesystem::path> plot;
  // A copy of the save in stageSaves/stage-N each time the lowest stage of the areas reaches N.
  std::optional<std::filesystem::path> stageSaves;
};

// Plays the game scene already loaded in `engine` for `hours` of game time at the headless
// fixed frame, with a simulated player looking at the screen twice a second. Writes one CSV
// row a game minute, keeps a progress line on `progress`, prints the balance report on `out`,
// and draws the plot with tools/plot_simulation.py. Returns the run's exit status.
int RunSimulation(Engine& engine, const SimulationSettings& settings, std::ostream& out, std::ostream& progress);

}  // namespace cacao
