/*
 * Calculates with amounts held as text by splitting each into a power of ten and a float mantissa,
 * working on the pair and writing text again. ScientificCountDec does the splitting for the
 * arithmetic and comparisons. Results may carry a mantissa outside 1 to 10, which is fine because
 * the next reading normalises it. Where two exponents lie far apart, the functions take a shortcut
 * instead of scaling. Display text takes its units from NUMModel.
 */
#include "game/state/ScientificCountTool.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/state/FloatText.h"
#include "game/state/NUMModel.h"

namespace cacao {
namespace {

float Pow10(int k) { return static_cast<float>(std::pow(10.0, k)); }

float ReadFloat(std::string_view text) {
  float value = 0.0f;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  NumberText::Parse(text.data(), text.data() + text.size(), value);
  return value;
}

// std::from_chars does not accept a leading '+', which the exponent part of "1.250E+6" has, so it
// is removed first. Text that cannot be read leaves 0.
int ReadInt(std::string_view text) {
  int value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int CharsBeforePoint(std::string_view text) {
  const std::size_t point = text.find('.');
  return static_cast<int>(point == std::string_view::npos ? text.size() : point);
}

std::string Scientific(float mantissa, int exponent) {
  return FloatText::Fixed(mantissa, 3) + "E+" + std::to_string(exponent);
}

struct Parts {
  int e;
  float f;
};
Parts Decompose(const std::string& c) {
  float f = 0.0f;
  const int e = ScientificCountTool::ScientificCountDec(c, f);
  return {e, f};
}

}  // namespace

int ScientificCountTool::ScientificCountDec(const std::string& c, float& f) {
  const std::string_view text(c);
  if (const std::size_t marker = text.find("E+"); marker != std::string_view::npos) {
    const std::string_view mantissaText = text.substr(0, text.find('E'));
    const int x = ReadInt(text.substr(text.find('E') + 1));
    const float m = ReadFloat(mantissaText);
    if (m >= 10.0f) {
      // The digits before the point tell how far to shift: "125.000E+4" has three, so k = 2 and
      // the result is 1.25 with exponent 6.
      const int k = CharsBeforePoint(mantissaText) - 1;
      f = m / Pow10(k);
      return x + k;
    }
    if (m < 1.0f) {
      f = m * 10.0f;
      return x - 1;
    }
    f = m;
    return x;
  }
  if (text.find('.') != std::string_view::npos) {
    const float m = ReadFloat(text);
    if (m < 10.0f) {
      f = m;
      return 0;
    }
    const int k = CharsBeforePoint(text) - 1;
    f = m / Pow10(k);
    return k;
  }
  // A plain whole number has one digit more than its exponent: "1234" gives 1.234 and 3.
  const int e = static_cast<int>(text.size()) - 1;
  f = ReadFloat(text) / Pow10(e);
  return e;
}

int ScientificCountTool::ScientificGetIndex(const std::string& c) {
  float ignored = 0.0f;
  return ScientificCountDec(c, ignored);
}

ScientificCountTool::Amount ScientificCountTool::ScientificCountADD(const Amount& c1, const Amount& c2) {
  if (!c1) return c2;
  if (!c2) return c1;
  const Parts x = Decompose(*c1), y = Decompose(*c2);
  // With six or more powers between them, the smaller amount adds less than 0.00001 to the larger
  // mantissa, below the three decimals written, so the larger text is returned unchanged.
  if (std::abs(x.e - y.e) > 5) return x.e > y.e ? c1 : c2;
  const Parts& low = x.e <= y.e ? x : y;
  const Parts& high = x.e <= y.e ? y : x;
  int s = low.e;
  // The sum is formed at the lower exponent and shifted by one place at most. 1.5E+5 plus 2E+3
  // gives 152 at exponent 3, written as "15.200E+4", which reads back as 1.52 and 5.
  float d = high.f * Pow10(high.e - low.e) + low.f;
  if (d >= 10.0f) {
    d /= 10.0f;
    s += 1;
  }
  return Scientific(d, s);
}

ScientificCountTool::Amount ScientificCountTool::ScientificCountSUB(const Amount& c1, const Amount& c2) {
  if (!c1 || !c2) return std::nullopt;
  if (*c2 == "0") return c1;
  const Parts x = Decompose(*c1), y = Decompose(*c2);
  if (x.e > y.e) {
    if (x.e - y.e > 5) return c1;
    // Subtracts at the lower exponent, then moves the point behind the first digit: 1.5E+5 less
    // 2E+3 is 148 at exponent 3, so k = 3 and the text is "1.480E+5".
    float d = x.f * Pow10(x.e - y.e) - y.f;
    int exponent = y.e;
    if (d >= 10.0f) {
      const int k = CharsBeforePoint(FloatText::General(d));
      d /= Pow10(k - 1);
      exponent += k - 1;
    }
    return Scientific(d, exponent);
  }
  // At equal exponents the mantissas decide, and c1 must be strictly larger for a result to exist.
  if (x.e < y.e || !(y.f < x.f)) return std::nullopt;
  return FloatText::General(x.f - y.f) + "E+" + std::to_string(x.e);
}

ScientificCountTool::Amount ScientificCountTool::ScientificCountMUL(const Amount& c1, const Amount& c2) {
  if (!c1 || !c2) return std::nullopt;
  const Parts x = Decompose(*c1), y = Decompose(*c2);
  float m = x.f * y.f;
  int e = x.e + y.e;
  // Two mantissas from 1 up to 10 multiply to less than 100, so one shift is enough: 5E+3 times
  // 4E+2 gives 20 at exponent 5, then 2 at 6.
  if (m >= 10.0f) {
    m /= 10.0f;
    e += 1;
  } else if (m < 1.0f) {
    m *= 10.0f;
    e -= 1;
  }
  if (e < 0) return FloatText::Fixed(m, 3);
  return Scientific(m, e);
}

float ScientificCountTool::ScientificDIV(const Amount& c1, const Amount& c2) {
  if (!c1 || !c2 || c1->empty() || c2->empty()) return 0.0f;
  const Parts x = Decompose(*c1), y = Decompose(*c2);
  // A quotient four or more powers up is reported as a flat 10000, so callers should read large
  // results as "far more", not as an exact ratio.
  if (x.e > y.e) return x.e - y.e > 3 ? 10000.0f : x.f * Pow10(x.e - y.e) / y.f;
  if (x.e == y.e) return x.f / y.f;
  return y.e - x.e > 5 ? 0.0f : x.f / (y.f * Pow10(y.e - x.e));
}

float ScientificCountTool::ScientificCountDIV(const Amount& c1, const Amount& c2) {
  if (!c1 || !c2) return 0.0f;
  const Parts x = Decompose(*c1), y = Decompose(*c2);
  if (x.e > y.e) return 1.0f;
  if (x.e == y.e) return y.f < x.f ? 1.0f : x.f / y.f;
  // From four powers apart the ratio is below 0.001, too little to show on a bar.
  if (y.e - x.e > 3) return 0.0f;
  const float ratio = x.f / (y.f * Pow10(y.e - x.e));
  return ratio > 1.0f ? 1.0f : ratio;
}

ScientificCountTool::Amount ScientificCountTool::ScientificDIV(const Amount& c1, float ff) {
  if (!c1 || ff == 0.0f) return std::nullopt;
  // Division is multiplication by the reciprocal, passed as text so that ScientificCountMUL can be
  // reused.
  return ScientificCountMUL(c1, FloatText::General(1.0f / ff));
}

bool ScientificCountTool::ScientificEqual(const Amount& c1, const Amount& c2) {
  // Absent or empty amounts give a ratio of 0 and so false. Only NaN, as from zero over zero,
  // fails both comparisons and reaches the log.
  const float r = ScientificDIV(c1, c2);
  if (r < 1.0f) return false;
  if (r >= 1.0f) return true;
  Log::Error("错误的数值 ", c1.value_or(""), " ", c2.value_or(""));
  return false;
}

std::string ScientificCountTool::ScientificCountToString(const Amount& countStr) {
  if (!countStr) return "";
  const std::string& text = *countStr;
  const NUMModel& units = NUMModel::Instance();
  const std::size_t marker = text.find("E+");
  if (marker == std::string::npos) {
    const int length = static_cast<int>(text.size());
    if (length < 4) return text;
    // For a whole number, "12345" has length 5, so id = 1 and the value is 12.345 with the unit of
    // row 1.
    const int id = (length - 1) / 3;
    const float v = ReadFloat(text) / Pow10(3 * id);
    return FloatText::Fixed(v, 3) + units.GetUnitByID(id);
  }
  const std::string_view mantissaText = std::string_view(text).substr(0, text.find('E'));
  const int x = ReadInt(std::string_view(text).substr(text.find('E') + 1));
  const float m = ReadFloat(mantissaText);
  const int length = CharsBeforePoint(mantissaText);
  if (length < 3) {
    const float f = m / Pow10(length - 1);
    const int e = length + x - 1;
    if (e > 2) {
      int rest = 0;
      const std::string& unit = units.GetUnitByE(e, rest);
      return FloatText::Fixed(f * Pow10(rest), 3) + unit;
    }
    return FloatText::General(f * Pow10(e));
  }
  int id = (length - 1) / 3;
  // "123.400E+4" gives v = 1234 and id = 1; the step below turns that into 1.234 with row 2.
  float v = Pow10(x % 3) * m / Pow10(3 * id);
  id += x / 3;
  if (v > 1000.0f) {
    v /= 1000.0f;
    id += 1;
  }
  return FloatText::Fixed(v, 3) + units.GetUnitByID(id);
}

}  // namespace cacao
