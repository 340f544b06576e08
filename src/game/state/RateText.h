#pragma once
#include <string>

namespace cacao {

// The text of an amount a second. Early in a game the chain moves fractions of a load and of
// a coin a second, which the short number text (whole numbers below 1000) would show as 0:
// below 100 a rate keeps up to two decimals ("0.33", "12.5"); from 100 on it is the short
// number text in the player's notation ("1.04K", "1.04e3").
class RateText {
 public:
  static std::string PerSecond(float rate);
};

}  // namespace cacao
