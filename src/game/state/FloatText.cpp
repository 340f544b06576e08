#include "game/state/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cacao {
namespace {

struct Digits {
  bool negative = false;
  char digits[24] = {};  // significant digits, the first non-zero unless the value is 0
  int count = 0;
  int exponent = 0;  // the first digit stands at 10^exponent
  bool IsZero() const { return count == 1 && digits[0] == '0'; }
};

// Rounds to `significant` digits (1…17), correctly rounded like every IEEE printer.
Digits Decompose(double value, int significant) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                              significant - 1);
  const char* p = buffer;
  Digits out;
  if (*p == '-') {
    out.negative = true;
    ++p;
  }
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (*p != '.' && out.count < 24) out.digits[out.count++] = *p;
  }
  ++p;  // 'e'
  if (p < result.ptr && *p == '+') ++p;
  std::from_chars(p, result.ptr, out.exponent);
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
  return out;
}

// Writes the plain text into `out` (at least 400 chars) and returns its length.
std::size_t WritePlain(const Digits& d, char* out) {
  std::size_t n = 0;
  if (d.IsZero()) {
    out[n++] = '0';
    return n;
  }
  if (d.negative) out[n++] = '-';
  if (d.exponent < 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < -d.exponent - 1; ++i) out[n++] = '0';
    for (int i = 0; i < d.count; ++i) out[n++] = d.digits[i];
    return n;
  }
  const int integerDigits = d.exponent + 1;
  for (int i = 0; i < integerDigits; ++i) out[n++] = i < d.count ? d.digits[i] : '0';
  if (d.count > integerDigits) {
    out[n++] = '.';
    for (int i = integerDigits; i < d.count; ++i) out[n++] = d.digits[i];
  }
  return n;
}

std::string PlainFromDigits(const Digits& d) {
  char buffer[400];
  return std::string(buffer, WritePlain(d, buffer));
}

}  // namespace

std::string FloatText::Plain(double value, int significant) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  return PlainFromDigits(Decompose(value, significant));
}

std::string FloatText::General(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  Digits d = Decompose(value, 7);
  if (d.IsZero()) return "0";
  if (d.exponent > -5 && d.exponent < 7) return PlainFromDigits(d);
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.count > 1) {
    text += '.';
    text.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
  }
  text += d.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

std::string_view FloatText::PlainInto(double value, int significant, char* out) {
  if (!std::isfinite(value)) {
    out[0] = '0';
    return std::string_view(out, 1);
  }
  return std::string_view(out, WritePlain(Decompose(value, significant), out));
}

std::string FloatText::Fixed(double value, int decimals) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

std::string FloatText::Integer(double value) { return Fixed(value, 0); }

}  // namespace cacao
