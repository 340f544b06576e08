#pragma once

namespace cacao {

// The plantation's running figures for the headless report: loads picked, loads handed
// to forklifts and forklift loads delivered to the dock. One set per engine, counted from its
// start: a new game counts only its own play.
struct PlantationReport {
  long picks = 0;
  long handOvers = 0;
  long deliveries = 0;

  // The running engine's figures.
  static PlantationReport& Current();
  static void Register();
};

}  // namespace cacao
