#pragma once

namespace cacao {

// The production chain's running figures for the headless report: unloadings started,
// boxes put on heaps, loads taken by trucks, sales at the toll, goods sold and coins
// earned. Counted for the life of the process.
struct ProductionReport {
  static inline long unloadings = 0;
  static inline long boxesLanded = 0;
  static inline long loads = 0;
  static inline long sales = 0;
  static inline double goodsLoaded = 0.0;
  static inline double goodsSold = 0.0;
  static inline double coinsEarned = 0.0;

  static void Register();
  static void Unregister();
  static void Reset();
};

}  // namespace cacao
