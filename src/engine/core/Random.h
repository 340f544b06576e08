#pragma once
#include <cstdint>
#include <random>

namespace cacao {

// One seeded generator. The engine keeps two: one for the rules of the game (where a
// farmer goes, which cocoa variant appears) and one for cosmetics (particle jitter), so
// that looks can change without changing a replay.
// Ranges follow the engine convention: an integer range excludes its maximum, a float
// range includes it.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  float Value();
  std::uint64_t Next64() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

// The two generators of the running game.
class Random {
 public:
  static RandomStream& Rules();
  static RandomStream& Cosmetic();
  // Seeds both from one number (the cosmetic stream from a derived value).
  static void SeedAll(std::uint64_t seed);
  static int Range(int minInclusive, int maxExclusive) { return Rules().Range(minInclusive, maxExclusive); }
  static float Range(float minInclusive, float maxInclusive) { return Rules().Range(minInclusive, maxInclusive); }
};

}  // namespace cacao
