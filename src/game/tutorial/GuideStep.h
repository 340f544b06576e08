#pragma once

namespace cacao {

// The tutorial's nineteen steps by name, in the order they come. The stored step (GuideData)
// is one of these, or GuideData::kOver once the tutorial is over. What each step shows is the
// guide controller's step table, whose rows name these steps (a compile-time check there
// keeps the two in one order). Each upgrade area is visited in five steps: a dialog, the
// flight there, the hole over the building (its tap opens the area's page, whose row then
// highlights its buy button), the buy (the bought level highlights the close button) and the
// close (which moves on to the next dialog).
struct GuideStep {
  static constexpr int Welcome = 0;          // dialog; pan and zoom stay locked until TakeCoins
  static constexpr int ShowPlantation = 1;   // flight to the plantation, dialog
  static constexpr int TapPlantation = 2;    // hole; the page's "EfficiencyOfWorkers" row moves on
  static constexpr int BuyAtPlantation = 3;  // the row's buy button is highlighted
  static constexpr int ClosePlantation = 4;  // the page's close button is highlighted
  static constexpr int GoToFactory = 5;      // dialog
  static constexpr int ShowFactory = 6;      // flight to the factory, dialog
  static constexpr int TapFactory = 7;       // hole; the page's "GoodsCapacity1" row moves on
  static constexpr int BuyAtFactory = 8;
  static constexpr int CloseFactory = 9;
  static constexpr int GoToOffice = 10;  // dialog
  static constexpr int ShowOffice = 11;  // flight to the office, dialog
  static constexpr int TapOffice = 12;   // hole; the page's "ChocolateUnitPrice" row moves on
  static constexpr int BuyAtOffice = 13;
  static constexpr int CloseOffice = 14;
  static constexpr int WellDone = 15;   // dialog
  static constexpr int CarComing = 16;  // dialog
  // Flight to the free-coin car, hole: from here the car takes taps, and its page, opening
  // here, highlights its yes button and moves on.
  static constexpr int TapCar = 17;
  static constexpr int TakeCoins = 18;  // the yes button gives the coins without a video; the end
  static constexpr int Count = 19;
};

}  // namespace cacao
