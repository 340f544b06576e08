#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cacao {

// The number toolkit for amounts beyond a float: a one-decimal short form with its own suffix
// table, big-integer arithmetic with decimal factors, a shuffle, identifiers and rectangle
// tests. No page calls it; it is there for amounts a single float cannot carry.
class MathUtil {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }
  };

  static std::string NumberString(double num);  // rounded, halves away from zero
  static std::string NumberString(std::int32_t num);
  static std::string NumberString(float num);  // 7 significant digits at every size
  static std::string NumberString(std::int64_t num);
  static std::string NumberString(const mpz_class& num);
  // Values below 1,000,000 stay whole; above, one decimal and the suffix ("12.3M").
  static std::string StringTransfer(std::string_view temp);

  // About small / big, for progress bars.
  static float BigIntegerDivision01(const mpz_class& small, const mpz_class& big);
  // The double is read to at most 5 decimals (4 for the power); a zero divisor gives 0.
  static mpz_class BigIntegerDivision(const mpz_class& big, double d);
  static mpz_class BigIntegerMultiply(const mpz_class& big, double d);
  static mpz_class BigIntegerMultiply(double a, double b);
  // A negative power gives 0: the whole part of a fraction of a growing base.
  static mpz_class BigIntegerPow(double big, int n);

  template <class T>
  static std::vector<T> RandomSort(std::span<const T> array);
  static bool Intersect(Rect& a, Rect& b);
  static void FlipNegative(Rect& r);

  static std::int64_t GetTime();  // milliseconds since 1970-01-01 00:00 UTC
  static std::int64_t GenerateIntID();

 private:
  static std::mt19937& Random();
};

template <class T>
std::vector<T> MathUtil::RandomSort(std::span<const T> array) {
  std::vector<T> result;
  result.reserve(array.size());
  std::vector<bool> drawn(array.size(), false);
  if (array.empty()) return result;
  std::uniform_int_distribution<std::size_t> pick(0, array.size() - 1);
  while (result.size() < array.size()) {
    const std::size_t index = pick(Random());
    if (drawn[index]) continue;
    drawn[index] = true;
    result.push_back(array[index]);
  }
  return result;
}

}  // namespace cacao
