#pragma once
#include <array>
#include <cstdint>

namespace cacao {

// Coins per second from sales over the last 2 minutes of play (game time: a pause or an
// advertisement stops it), at the earnings ratio in force now. The toll gate records every
// sale at its price before the ratio, so double earnings show doubled the moment they start
// and undoubled the moment they end, instead of creeping up and down over two minutes;
// rewards, free coins and offline pay are no income. One bucket per second of play in a
// fixed ring, so recording and reading never allocate.
class IncomeMeter {
 public:
  static constexpr int kWindowSeconds = 120;

  // The running engine's meter: a new engine's reads nothing until its own first sale.
  static IncomeMeter& Instance();

  // The toll gate calls it on every sale, with the coins before the earnings ratio.
  void RecordSale(float coinsBeforeRatio);
  // The last two minutes' sales a second times GameValue::EarningsRatio; 0 until a sale was
  // made and once the last one is two minutes old.
  float CoinsPerSecond() const;
  void Reset();  // a new game scene

 private:
  struct Bucket {
    std::int64_t second = -1;  // the second of play it counts
    double coins = 0;
  };
  std::array<Bucket, kWindowSeconds> buckets_{};
  double start_ = 0;  // game time of the last reset
  bool sold_ = false;
};

}  // namespace cacao
