#include "game/state/IncomeMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "game/state/GameValue.h"

namespace cacao {

IncomeMeter& IncomeMeter::Instance() { return Engine::Current().run().Get<IncomeMeter>(); }

void IncomeMeter::RecordSale(float coins) {
  if (!(coins > 0.0f)) return;  // nothing sold, or a broken amount: no income
  const std::int64_t second = static_cast<std::int64_t>(std::floor(Time::timeAsDouble() - start_));
  Bucket& bucket = buckets_[static_cast<std::size_t>(second % kWindowSeconds)];
  if (bucket.second != second) bucket = Bucket{second, 0.0};
  bucket.coins += coins;
  sold_ = true;
}

float IncomeMeter::CoinsPerSecond() const {
  if (!sold_) return 0.0f;
  const double played = Time::timeAsDouble() - start_;
  const std::int64_t now = static_cast<std::int64_t>(std::floor(played));
  double coins = 0;
  for (const Bucket& bucket : buckets_) {
    if (bucket.second >= 0 && bucket.second > now - kWindowSeconds && bucket.second <= now) coins += bucket.coins;
  }
  // Early in a scene the window is the play so far: a minute of sales is not spread over two.
  const double window = std::clamp(played, 1.0, static_cast<double>(kWindowSeconds));
  return static_cast<float>(coins / window * GameValue::EarningsRatio);
}

void IncomeMeter::Reset() {
  buckets_.fill(Bucket{});
  start_ = Time::timeAsDouble();
  sold_ = false;
}

}  // namespace cacao
