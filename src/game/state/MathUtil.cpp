/*
 * Shortens numbers for display, calculates with big integers and decimal factors, and offers small
 * helpers for rectangles, time and random values. The display functions turn their number into
 * plain digits and hand them to one shared shortening step. The big-integer functions turn each
 * double into an integer over a power of ten, calculate exactly on integers and cut the fraction
 * at the end, so their results lean toward zero.
 */
#include "game/state/MathUtil.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/state/FloatText.h"
#include "game/state/LargeNumSign.h"

namespace cacao {
namespace {

LargeNumSign& toLargeNumSign() {
  static LargeNumSign table;
  return table;
}

// A double as the integer digits of its shortest plain text with at most `maxDecimals`
// fraction digits kept (the rest cut): 12.3456789 with 5 gives value 1234567, scale 10^5.
struct ScaledDecimal {
  mpz_class value;  // sign included
  mpz_class scale;  // 10^k
};

ScaledDecimal Scale(double d, int maxDecimals) {
  ScaledDecimal out{0, 1};
  // Infinity and NaN count as 0, so a product with one is 0 and a division by one takes the
  // zero-divisor path.
  if (!std::isfinite(d)) return out;
  char buffer[400];
  auto result = NumberText::ShortestFixed(buffer, buffer + sizeof buffer, d);
  std::string text(buffer, result.ptr);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.erase(0, 1);
  const std::size_t point = text.find('.');
  std::string integer = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // Cutting, not rounding, means a size below 0.00001 becomes 0 when 5 decimals are kept.
  if (static_cast<int>(fraction.size()) > maxDecimals) fraction.resize(static_cast<std::size_t>(maxDecimals));
  mpz_ui_pow_ui(out.scale.get_mpz_t(), 10, fraction.size());
  // The base must be given: 0.5 yields the digits "05", and GMP's default would read the leading 0
  // as octal.
  out.value = mpz_class(integer + fraction, 10);
  if (negative) out.value = -out.value;
  return out;
}

// The digits of a big integer as the nearest float.
float WholeFloat(const std::string& digits) {
  float value = 0.0f;
  NumberText::ParseWhole(digits, value);
  return value;
}

}  // namespace

std::string MathUtil::NumberString(double num) {
  if (!std::isfinite(num)) return "0";
  // Doubles are rounded to a whole number, so 2.7 shows "3"; the float overload keeps its fraction
  // until the shortening cuts it, so 2.7f shows "2".
  return StringTransfer(FloatText::Integer(std::round(num)));
}
std::string MathUtil::NumberString(std::int32_t num) { return StringTransfer(std::to_string(num)); }
std::string MathUtil::NumberString(float num) { return StringTransfer(FloatText::Plain(num, 7)); }
std::string MathUtil::NumberString(std::int64_t num) { return StringTransfer(std::to_string(num)); }
std::string MathUtil::NumberString(const mpz_class& num) { return StringTransfer(num.get_str()); }

// Expects plain digits, with no exponent. Up to six integer digits stay as they are; longer ones
// keep one to three leading digits, one decimal and a suffix. "12345678" has n 8, so g is 1 and r
// is 1, which gives "12.3M". Later digits are cut, so "1990000" shows "1.9M".
std::string MathUtil::StringTransfer(std::string_view temp) {
  std::string_view integer = temp.substr(0, temp.find('.'));
  std::string result;
  if (!integer.empty() && integer.front() == '-') {
    result.push_back('-');
    integer.remove_prefix(1);
  }
  const int n = static_cast<int>(integer.size());
  if (n < 7) return result.append(integer);
  const int g = std::min((n - 4) / 3, LargeNumSign::kLastEntry);
  const int r = (n - 4) % 3;
  result.append(integer.substr(0, static_cast<std::size_t>(r) + 1));
  result.push_back('.');
  result.push_back(integer[static_cast<std::size_t>(r) + 1]);
  // Drops an empty decimal: "1000000" becomes "1.0" and then "1M".
  for (std::size_t at = result.find(".0"); at != std::string::npos; at = result.find(".0")) result.erase(at, 2);
  return result.append(toLargeNumSign().At(g));
}

// Gives small / big as an approximate float by comparing digit counts first. A negative `small`
// gives 0 and a `small` with more digits gives 1. With equal digit counts the quotient is not
// capped: 9 and 5 give 1.8.
float MathUtil::BigIntegerDivision01(const mpz_class& small, const mpz_class& big) {
  std::string s = small.get_str();
  std::string t = big.get_str();
  if (!s.empty() && s.front() == '-') return 0.0f;
  if (t.size() < s.size()) return 1.0f;
  if (t.size() == 1) return t == "0" ? 0.0f : WholeFloat(s) / WholeFloat(t);
  // Three digits fewer means a share below 0.01, which counts as 0.
  if (t.size() >= s.size() + 3) return 0.0f;
  if (t.size() > 5) {
    // Both numbers lose the same count of trailing digits, which keeps their ratio nearly the
    // same: 1234567 / 98765432 becomes 12 / 987.
    s = s.substr(0, s.size() - t.size() + 3);
    t = t.substr(0, 3);
  }
  return WholeFloat(s) / WholeFloat(t);
}

mpz_class MathUtil::BigIntegerDivision(const mpz_class& big, double d) {
  const ScaledDecimal divisor = Scale(d, 5);
  if (divisor.value == 0) {
    Log::Error("BigIntegerDivision by zero");
    return 0;
  }
  // Multiplying by the scale first keeps the divisor's decimals: 100 / 2.5 becomes 100 * 10 / 25 =
  // 40.
  mpz_class result = big * divisor.scale;
  mpz_tdiv_q(result.get_mpz_t(), result.get_mpz_t(), divisor.value.get_mpz_t());
  return result;
}

mpz_class MathUtil::BigIntegerMultiply(const mpz_class& big, double d) {
  const ScaledDecimal factor = Scale(d, 5);
  // big × whole part + big × fraction digits / 10^k, on the magnitude, then the sign.
  mpz_class magnitude = abs(factor.value);
  mpz_class whole, fraction;
  mpz_tdiv_qr(whole.get_mpz_t(), fraction.get_mpz_t(), magnitude.get_mpz_t(), factor.scale.get_mpz_t());
  // For 7 * 1.5 the whole part is 1 and the fraction 5 over 10: 35 / 10 is cut to 3, and 7 + 3
  // gives 10.
  mpz_class part = big * fraction;
  mpz_tdiv_q(part.get_mpz_t(), part.get_mpz_t(), factor.scale.get_mpz_t());
  mpz_class result = big * whole + part;
  return factor.value < 0 ? mpz_class(-result) : result;
}

mpz_class MathUtil::BigIntegerMultiply(double a, double b) {
  const ScaledDecimal x = Scale(a, 5);
  const ScaledDecimal y = Scale(b, 5);
  mpz_class result = x.value * y.value;
  // Both scales are divided out after the product: 2.5 * 1.5 is 25 * 15 = 375, then 37, then 3.
  mpz_tdiv_q(result.get_mpz_t(), result.get_mpz_t(), x.scale.get_mpz_t());
  mpz_tdiv_q(result.get_mpz_t(), result.get_mpz_t(), y.scale.get_mpz_t());
  return result;
}

// The base keeps 4 decimals here. The power is taken before the division, so only one cut happens:
// 2.5 to the 3rd is 15625 / 1000 = 15. A negative `n` gives 0, and `n` 0 gives 1.
mpz_class MathUtil::BigIntegerPow(double big, int n) {
  if (n < 0) return 0;
  const ScaledDecimal base = Scale(big, 4);
  mpz_class power, divisor;
  mpz_pow_ui(power.get_mpz_t(), base.value.get_mpz_t(), static_cast<unsigned long>(n));
  mpz_pow_ui(divisor.get_mpz_t(), base.scale.get_mpz_t(), static_cast<unsigned long>(n));
  mpz_tdiv_q(power.get_mpz_t(), power.get_mpz_t(), divisor.get_mpz_t());
  return power;
}

// The covered area stays the same: x 10 with width -4 becomes x 6 with width 4.
void MathUtil::FlipNegative(Rect& r) {
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
}

// Changes both of the caller's rectangles to positive sizes, since the comparison needs each
// minimum below its maximum. Rectangles that only share an edge do not intersect.
bool MathUtil::Intersect(Rect& a, Rect& b) {
  FlipNegative(a);
  FlipNegative(b);
  return a.xMax() > b.xMin() && a.xMin() < b.xMax() && a.yMin() < b.yMax() && a.yMax() > b.yMin();
}

std::int64_t MathUtil::GetTime() {
  using namespace std::chrono;
  // This is the wall clock, so the value can jump when the system time is changed.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t MathUtil::GenerateIntID() {
  // A fresh random 128-bit identifier; its first 8 bytes, read little-endian, are the id.
  unsigned char bytes[16];
  std::random_device device;
  for (int i = 0; i < 16; i += 4) {
    const std::uint32_t word = device();
    std::memcpy(bytes + i, &word, 4);
  }
  std::uint64_t low = 0;
  // Starts at byte 7 so that byte 0 ends up lowest. The top bit is random too, so an id can be
  // negative.
  for (int i = 7; i >= 0; --i) low = (low << 8) | bytes[i];
  return static_cast<std::int64_t>(low);
}

std::mt19937& MathUtil::Random() {
  // Seeded once at the first call; callers share this one sequence, and no lock guards the draws.
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace cacao
