/*
 * Writes floats as text by first rounding them to decimal digits with NumberText and then laying
 * those digits out, plain or with an exponent. Values that are not finite are sorted out before
 * the digit step, as words in the string forms and as "0" in the buffer form.
 */
#include "game/state/FloatText.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/NumberText.h"

namespace cacao {
namespace {

std::string PlainFromDigits(const DecimalDigits& d) {
  char buffer[FloatText::kPlainBuffer];
  return std::string(buffer, NumberText::WritePlain(d, buffer));
}

}  // namespace

std::string FloatText::Plain(double value, int significant) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  return PlainFromDigits(NumberText::Digits(value, significant));
}

std::string FloatText::General(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  const DecimalDigits d = NumberText::Digits(value, 7);
  if (d.IsZero()) return "0";
  // Seven digits fill the integer part up to exponent 6, so 1234567 stays plain, while 12345678
  // has exponent 7 and becomes "1.234568E+07".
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

// The returned view points into `out`, so it is good only until that buffer is reused or gone.
std::string_view FloatText::PlainInto(double value, int significant, char* out) {
  if (!std::isfinite(value)) {
    out[0] = '0';
    return std::string_view(out, 1);
  }
  return std::string_view(
      out, static_cast<std::size_t>(NumberText::WritePlain(NumberText::Digits(value, significant), out) - out));
}

std::string FloatText::Fixed(double value, int decimals) {
  char buffer[kPlainBuffer];
  const auto result = NumberText::Fixed(buffer, buffer + sizeof buffer, value, decimals);
  // The conversion reports an error when the text does not fit the buffer.
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

std::string FloatText::Integer(double value) { return Fixed(value, 0); }

}  // namespace cacao
