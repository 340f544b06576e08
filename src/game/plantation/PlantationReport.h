#pragma once

namespace cacao {

// The plantation's running figures for the headless report: loads picked, loads handed
// to forklifts and forklift loads delivered to the dock. Counted for the life of the process.
struct PlantationReport {
  static inline long picks = 0;
  static inline long handOvers = 0;
  static inline long deliveries = 0;

  static void Register();
  static void Reset();
};

}  // namespace cacao
