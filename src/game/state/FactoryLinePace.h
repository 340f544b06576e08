#pragma once

namespace cacao {

// The factory line's fixed pace, shared by the factory and by the chain model that predicts
// what the factory turns out: the line never speeds up with upgrades, only a second or third
// line shares the packing among more balers.
struct FactoryLinePace {
  static constexpr int kUnitsPerChocolate = 20;   // chocolate units that make one chocolate
  static constexpr int kChocolatesPerHolder = 2;  // a carrier holds at most two chocolates
  static constexpr float kCarrierInterval =
      0.6f;  // a carrier leaves once this has passed; packs share it among the lines
  static constexpr int kPacksPerBox = 4;
  static constexpr int kBoxesPerUnloading = 6;  // one unloading: 24 packs, 6 boxes, CapacityOfForklift goods
  static constexpr int kPacksPerUnloading = kPacksPerBox * kBoxesPerUnloading;
  // One unloading's chocolate units (60 cocoa, 8 each): the factory holds at most about this
  // many waiting for the carrier, and at most an unloading's packs' worth of chocolates
  // waiting for the packers, before the dock lets the next forklift unload.
  static constexpr int kUnitsPerUnloading = kPacksPerUnloading * kUnitsPerChocolate;
  // The dock's worker starts the cocoa this long after an unloading begins.
  static constexpr float kDockDelay = 0.7f;

  // Seconds from an unloading's start to its first chocolate unit (the dock's delay, the
  // cocoa's, fruit's and roasted fruit's ways, the chocolate's wait), as the running engine's
  // factory measured it on its paths; 0 while no factory has (with no engine, none has). The
  // dock lets the next unloading in only when the previous one's first chocolates have gone, so
  // when this is longer than the line needs for one unloading, it sets the line's pace.
  static float FirstUnitSeconds();
  static void SetFirstUnitSeconds(float seconds);
};

}  // namespace cacao
