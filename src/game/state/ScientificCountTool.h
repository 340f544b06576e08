#pragma once
#include <optional>
#include <string>

namespace cacao {

// Arithmetic on amounts written as decimal text, plain ("1234", "12.5") or in scientific form
// with a three-decimal mantissa ("1.250E+6"). Readers accept any mantissa and normalise it.
// An absent amount is std::nullopt. Mantissas are single floats, as the texts are written.
class ScientificCountTool {
 public:
  using Amount = std::optional<std::string>;

  // The exponent of c; f receives the normalised mantissa.
  static int ScientificCountDec(const std::string& c, float& f);
  static int ScientificGetIndex(const std::string& c);

  static Amount ScientificCountADD(const Amount& c1, const Amount& c2);
  static Amount ScientificCountSUB(const Amount& c1, const Amount& c2);  // absent below zero
  static Amount ScientificCountMUL(const Amount& c1, const Amount& c2);
  static float ScientificDIV(const Amount& c1, const Amount& c2);
  // c1 / c2 clamped to 0…1, for progress bars.
  static float ScientificCountDIV(const Amount& c1, const Amount& c2);
  static Amount ScientificDIV(const Amount& c1, float ff);
  // Whether c1 is at least c2.
  static bool ScientificEqual(const Amount& c1, const Amount& c2);
  // Display text with the unit from the large-number unit table ("1.234K").
  static std::string ScientificCountToString(const Amount& countStr);
};

}  // namespace cacao
