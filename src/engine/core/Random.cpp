#include "engine/core/Random.h"

namespace cacao {

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Our own mapping rather than std::uniform_int_distribution, whose algorithm differs
  // between standard libraries: the same seed must give the same game everywhere.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t x;
  do {
    x = engine_();
  } while (x >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(x % span));
}

float RandomStream::Value() {
  // 24 random bits over 2^24 - 1 so that both ends are reachable.
  const std::uint64_t bits = engine_() >> 40;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

namespace {
RandomStream g_rules{1};
RandomStream g_cosmetic{0x9E3779B97F4A7C15ull};
}  // namespace

RandomStream& Random::Rules() { return g_rules; }
RandomStream& Random::Cosmetic() { return g_cosmetic; }

void Random::SeedAll(std::uint64_t seed) {
  g_rules.Seed(seed);
  g_cosmetic.Seed(seed ^ 0x9E3779B97F4A7C15ull);
}

}  // namespace cacao
