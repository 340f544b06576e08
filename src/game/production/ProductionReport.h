#pragma once

namespace cacao {

// The production chain's running figures for the headless report: unloadings started,
// boxes put on heaps, loads taken by trucks, sales at the toll, goods sold and coins
// earned. One set per engine, counted from its start: a new game counts only its own play.
struct ProductionReport {
  long unloadings = 0;
  long boxesLanded = 0;
  long loads = 0;
  long sales = 0;
  double goodsLoaded = 0.0;
  double goodsSold = 0.0;
  double coinsEarned = 0.0;

  // The running engine's figures.
  static ProductionReport& Current();
  static void Register();
  static void Unregister();
};

}  // namespace cacao
