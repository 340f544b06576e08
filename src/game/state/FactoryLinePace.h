#pragma once

namespace cacao {

// The factory line's fixed pace, shared by the factory and by the chain model that predicts
// what the factory turns out: the line never speeds up with upgrades, only a second or third
// line shares the packing among more balers.
struct FactoryLinePace {
  static constexpr int kUnitsPerChocolate = 20;    // chocolate units that make one chocolate
  static constexpr int kChocolatesPerHolder = 2;   // a carrier holds at most two chocolates
  static constexpr float kCarrierInterval = 0.6f;  // a carrier leaves once this has passed; packs share it among the lines
  static constexpr int kPacksPerBox = 4;
  static constexpr int kBoxesPerUnloading = 6;     // one unloading: 24 packs, 6 boxes, CapacityOfForklift goods
  static constexpr int kPacksPerUnloading = kPacksPerBox * kBoxesPerUnloading;
  // One unloading's chocolate units (60 cocoa, 8 each): the factory holds at most about this
  // many waiting for the carrier before the dock lets the next forklift unload.
  static constexpr int kUnitsPerUnloading = kPacksPerUnloading * kUnitsPerChocolate;
};

}  // namespace cacao
