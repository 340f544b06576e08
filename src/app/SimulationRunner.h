#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/SaleRule.h"
#include "app/SessionPlan.h"
#include "app/SimulatedPlayer.h"

namespace cacao {

class Engine;

struct SimulationSettings {
  double hours = 1.0;
  Strategy strategy = Strategy::Greedy;
  bool spendDiamonds = false;           // --diamonds spend: the player spends them in the shop
  bool takeOffers = false;              // --ads yes: the player watches the videos the pages offer
  Prestige prestige = Prestige::Never;  // --prestige auto: the player sells the works by SaleRule
  std::optional<std::filesystem::path> csv;
  std::optional<std::filesystem::path> plot;
  // A copy of the save in stageSaves/stage-N each time the lowest stage of the areas reaches N.
  std::optional<std::filesystem::path> stageSaves;
  // --sessions: short visits with the game closed between them instead of `hours` on end.
  std::optional<SessionPlan> sessions;
};

// The game as a player closes it and starts it again on the same save.
struct GameLife {
  std::function<void()> quit;      // saved and ended, as closing the window does
  std::function<Engine*()> start;  // started again up to the game scene; null when it cannot start
};

// Plays the game scene already loaded in `engine` for `hours` of game time at the headless
// fixed frame, with a simulated player looking at the screen twice a second. Writes one CSV
// row a game minute, keeps a progress line on `progress`, prints the balance report on `out`,
// and draws the plot with tools/plot_simulation.py; once the player sells the works, the rows
// and the balance report stop at that first sale and the season table follows the rest.
// Returns the run's exit status.
int RunSimulation(Engine& engine, const SimulationSettings& settings, std::ostream& out, std::ostream& progress);

// The same player in `settings.sessions`: it plays each session's minutes from the game scene
// of `engine`, then the game is quit through `life`, the clocks move the hours away on, the
// game starts again and the player takes the offline page through its button. Prints the
// session table; --csv gets a row a session.
int RunSessions(Engine& engine, const GameLife& life, const SimulationSettings& settings, std::ostream& out,
                std::ostream& progress);

}  // namespace cacao
