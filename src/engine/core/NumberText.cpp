/*
 * Turns floating-point numbers into text and back. The shortest writers go through DecimalDigits:
 * {fmt} prints the value, FromText takes that text apart into digits and an exponent, and
 * WriteExponentForm or WritePlain lays them out again. Fixed and Scientific pass their format
 * straight to {fmt}, and parsing goes straight to fast_float. Calls share no state, and the
 * writers add no terminating zero, so the returned pointer is the only mark of where the text
 * ends.
 */
#include "engine/core/NumberText.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace cacao {
namespace {

// What {fmt} writes fits here: at most 17 digits, a point, a sign and an exponent.
constexpr std::size_t kDigitsText = 48;

// Reads the digits back out of a text {fmt} wrote in fixed or exponent form.
DecimalDigits FromText(const char* p, const char* end) {
  DecimalDigits out;
  if (p < end && *p == '-') {
    out.negative = true;
    ++p;
  }
  int pointAt = -1;
  int written = 0;  // digits seen, leading zeros included
  int leadingZeros = 0;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '.') {
      pointAt = written;
      continue;
    }
    // Leading zeros are counted but not stored, since digits[0] must be the first significant
    // digit; they still count in `written`, which places the point.
    if (out.count == 0 && *p == '0') {
      ++leadingZeros;
    } else if (out.count < static_cast<int>(sizeof out.digits)) {
      out.digits[out.count++] = *p;
    }
    ++written;
  }
  if (pointAt < 0) pointAt = written;
  int exponent = 0;
  if (p < end) {
    ++p;  // 'e'
    // std::from_chars accepts a '-' but not a '+', so the plus of "e+22" is stepped over first.
    if (*p == '+') ++p;
    std::from_chars(p, end, exponent);
  }
  // Only zeros were seen. The sign stays in `negative`, but IsZero does not look at it.
  if (out.count == 0) {
    out.digits[0] = '0';
    out.count = 1;
    out.exponent = 0;
    return out;
  }
  // "0.00123" has its point after 1 digit and 3 leading zeros, so 1 - 3 - 1 = -3: the '1' stands
  // at 10^-3. "1.5e+22" gives 1 - 0 - 1 + 22 = 22.
  out.exponent = pointAt - leadingZeros - 1 + exponent;
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
  return out;
}

template <class... Args>
std::to_chars_result Format(char* first, char* last, fmt::format_string<Args...> format, Args&&... args) {
  const auto size = static_cast<std::size_t>(last - first);
  const auto result = fmt::format_to_n(first, size, format, std::forward<Args>(args)...);
  // format_to_n reports the length of the full text even when it cut it, so a larger size means
  // the text did not fit; the buffer then holds its beginning.
  if (result.size > size) return {last, std::errc::value_too_large};
  return {result.out, std::errc()};
}

std::to_chars_result Copy(char* first, char* last, std::string_view text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

int DecimalWidth(int n) {
  int width = 1;
  for (; n >= 10; n /= 10) ++width;
  return width;
}

// std::to_chars's shortest form is fixed unless the exponent form has fewer characters.
bool ExponentIsShorter(const DecimalDigits& d) {
  if (d.IsZero()) return false;
  // The sign is left out of both lengths because it adds the same to each. For 1e7 fixed takes 8
  // characters and "1e+07" takes 5, so the exponent form wins. For 10000 both take 5, and a tie
  // stays fixed.
  const int fixed = d.exponent >= 0 ? std::max(d.count, d.exponent + 1) + (d.count > d.exponent + 1 ? 1 : 0)
                                    : 1 + 1 + (-d.exponent - 1) + d.count;
  // The exponent is written with two digits at least, as WriteExponentForm does with {:02}; the
  // two must agree.
  const int exponentDigits = std::max(2, DecimalWidth(std::abs(d.exponent)));
  const int scientific = d.count + (d.count > 1 ? 1 : 0) + 2 + exponentDigits;
  return scientific < fixed;
}

char* WriteExponentForm(const DecimalDigits& d, char* out) {
  if (d.negative) *out++ = '-';
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    std::memcpy(out, d.digits + 1, static_cast<std::size_t>(d.count - 1));
    out += d.count - 1;
  }
  return fmt::format_to(out, "e{}{:02}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
}

// The texts std::to_chars gives without digits of their own: infinities, NaNs, a signed zero.
std::string_view Special(double value) {
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return {};
}

template <class T>
std::to_chars_result ShortestOf(char* first, char* last, T value, bool exponentAllowed) {
  // These values must leave before the digit path: infinities and NaNs have no digits to read
  // back, and WritePlain would drop the sign of a negative zero.
  if (const std::string_view special = Special(value); !special.empty()) return Copy(first, last, special);
  const DecimalDigits d = NumberText::ShortestDigits(value);
  if (exponentAllowed && ExponentIsShorter(d)) {
    char text[kDigitsText];
    return Copy(first, last, std::string_view(text, static_cast<std::size_t>(WriteExponentForm(d, text) - text)));
  }
  // A whole number whose shortest digits stop above the units is written out exactly, as
  // std::to_chars does ("1e23" in fixed form is 99999999999999991611392), not padded with zeros.
  if (d.exponent + 1 > d.count) return NumberText::Fixed(first, last, static_cast<double>(value), 0);
  // Large padded numbers have gone to Fixed by now, so the longest texts here are tiny values:
  // 5e-324 takes "0.", 323 zeros and a 5, 326 characters.
  char text[400];
  return Copy(first, last, std::string_view(text, static_cast<std::size_t>(NumberText::WritePlain(d, text) - text)));
}

template <class T>
DecimalDigits ShortestDigitsOf(T value) {
  // The value is formatted in its own type. A float 0.1f gives "0.1"; widened to double first it
  // would give "0.10000000149011612".
  char text[kDigitsText];
  const auto result = fmt::format_to_n(text, sizeof text, "{}", value);
  return FromText(text, result.out);
}

template <class T>
std::from_chars_result ParseOf(const char* first, const char* last, T& value) {
  const auto result = fast_float::from_chars(first, last, value);
  return {result.ptr, result.ec};
}

template <class T>
bool ParseWholeOf(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto result = ParseOf(text.data(), end, value);
  // Parsing stops at the first character that does not belong to the number, so "12x" succeeds
  // with ptr at the 'x' and is refused here. `value` may have been written by then, so callers
  // must go by the result.
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::to_chars_result NumberText::Shortest(char* first, char* last, double value) {
  return ShortestOf(first, last, value, true);
}
std::to_chars_result NumberText::Shortest(char* first, char* last, float value) {
  return ShortestOf(first, last, value, true);
}
std::string NumberText::ShortestText(double value) {
  char text[32];  // the longest shortest double ("-2.2250738585072014e-308") fits
  return std::string(text, Shortest(text, text + sizeof text, value).ptr);
}
std::to_chars_result NumberText::ShortestFixed(char* first, char* last, double value) {
  // Without the exponent form the text can run to hundreds of characters, and a buffer sized for
  // Shortest may give value_too_large.
  return ShortestOf(first, last, value, false);
}

std::to_chars_result NumberText::Scientific(char* first, char* last, double value, int precision) {
  return Format(first, last, "{:.{}e}", value, precision);
}

std::to_chars_result NumberText::Fixed(char* first, char* last, double value, int decimals) {
  return Format(first, last, "{:.{}f}", value, decimals);
}

DecimalDigits NumberText::Digits(double value, int significant) {
  char text[kDigitsText];
  // Exponent form puts one digit before the point, hence significant - 1 after it. FromText then
  // drops trailing zeros, so fewer digits can come back: 9.996 at 3 becomes "1.00e+01", the single
  // digit '1' with exponent 1.
  const auto result = fmt::format_to_n(text, sizeof text, "{:.{}e}", value, significant - 1);
  return FromText(text, result.out);
}

DecimalDigits NumberText::ShortestDigits(double value) { return ShortestDigitsOf(value); }
DecimalDigits NumberText::ShortestDigits(float value) { return ShortestDigitsOf(value); }

char* NumberText::WritePlain(const DecimalDigits& d, char* out) {
  if (d.IsZero()) {
    *out++ = '0';
    return out;
  }
  if (d.negative) *out++ = '-';
  if (d.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    // Digits "12" with exponent -4 get 4 - 1 = 3 zeros after the point: "0.00012".
    for (int i = 0; i < -d.exponent - 1; ++i) *out++ = '0';
    for (int i = 0; i < d.count; ++i) *out++ = d.digits[i];
    return out;
  }
  const int integerDigits = d.exponent + 1;
  // Places below the last digit are filled with zeros up to the units: "12" with exponent 4 has 5
  // integer digits and gives "12000".
  for (int i = 0; i < integerDigits; ++i) *out++ = i < d.count ? d.digits[i] : '0';
  if (d.count > integerDigits) {
    *out++ = '.';
    for (int i = integerDigits; i < d.count; ++i) *out++ = d.digits[i];
  }
  return out;
}

std::from_chars_result NumberText::Parse(const char* first, const char* last, double& value) {
  return ParseOf(first, last, value);
}
std::from_chars_result NumberText::Parse(const char* first, const char* last, float& value) {
  return ParseOf(first, last, value);
}
bool NumberText::ParseWhole(std::string_view text, double& value) { return ParseWholeOf(text, value); }
bool NumberText::ParseWhole(std::string_view text, float& value) { return ParseWholeOf(text, value); }

}  // namespace cacao
