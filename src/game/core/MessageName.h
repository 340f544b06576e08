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
};

}  // namespace cacao
