#pragma once
#include <array>
#include <cstdint>

namespace cacao {

// Coins per second from sales over the last 2 minutes of play (game time: a pause or an
// advertisement stops it). The toll gate records every sale; rewards, free coins and offline
// pay are no income. One bucket per second of play in a fixed ring, so recording and reading
// never allocate.
class IncomeMeter {
 public:
  static constexpr int kWindowSeconds = 120;

  static IncomeMeter& Instance();

  void RecordSale(float coins);  // the toll gate calls it on every sale
  float CoinsPerSecond() const;  // 0 until a sale was made
  void Reset();                  // a new game scene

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
