#pragma once

namespace cacao {

// The keys of the messages the game sends. "FreeCoin" is declared for the free-coin offer
// but nobody sends or listens for it.
struct MessageName {
  static constexpr const char* ADD_Diam = "ADDDiam";
  static constexpr const char* Get_Goods_1 = "Get_Goods_1";
  static constexpr const char* Get_Goods_2 = "Get_Goods_2";
  static constexpr const char* Get_Goods_3 = "Get_Goods_3";
  static constexpr const char* UpGrade_Item = "UpGrade_Item";
  static constexpr const char* FreeCoin = "FreeCoin";

  // Ours: the world asks the folders above it through these, without naming them.
  // A building was tapped: open its area's page (valueInt: the area's number in AreaNames).
  static constexpr const char* Open_Area = "OpenArea";
  // The free-coin car drives in (its cycle waits until it has left), has left (the cycle
  // starts again), or was tapped while it offers coins (the offer opens).
  static constexpr const char* FreeCoinCar_Coming = "FreeCoinCarComing";
  static constexpr const char* FreeCoinCar_Gone = "FreeCoinCarGone";
  static constexpr const char* FreeCoinCar_Tapped = "FreeCoinCarTapped";
};

}  // namespace cacao
