#pragma once
#include <charconv>
#include <string>
#include <string_view>

namespace cacao {

// The decimal digits of a number: digits[0] stands at 10^exponent, no trailing zeros (zero is
// the single digit '0').
struct DecimalDigits {
  bool negative = false;
  char digits[24] = {};
  int count = 0;
  int exponent = 0;
  bool IsZero() const { return count == 1 && digits[0] == '0'; }
};

// Number text and number parsing that read and write exactly the same in the desktop and the
// browser builds, whatever their standard libraries offer: shortest round-trip and correctly
// rounded texts through {fmt}, correctly rounded parsing through fast_float. The writers follow
// std::to_chars (the same texts, the same "inf"/"nan", a too-small buffer reported as
// value_too_large) and the readers std::from_chars (no leading '+' or spaces), never the locale.
class NumberText {
 public:
  // Shortest text that reads back as the same value, laid out as std::to_chars(first, last,
  // value) would: fixed unless the exponent form is shorter ("0.1", "1e+07", "123456789").
  static std::to_chars_result Shortest(char* first, char* last, double value);
  static std::to_chars_result Shortest(char* first, char* last, float value);
  // The same text as a string, for messages and figures.
  static std::string ShortestText(double value);
  // The shortest round-trip digits, always in fixed form ("1.5e22" as "15000000000000000000000").
  static std::to_chars_result ShortestFixed(char* first, char* last, double value);
  // Exactly `precision` digits after the point in exponent form ("1.250e+03").
  static std::to_chars_result Scientific(char* first, char* last, double value, int precision);
  // Exactly `decimals` digits after the point ("1.250").
  static std::to_chars_result Fixed(char* first, char* last, double value, int decimals);

  // The digits of a finite value rounded to `significant` digits (1..17), or the shortest
  // round-trip ones.
  static DecimalDigits Digits(double value, int significant);
  static DecimalDigits ShortestDigits(double value);
  static DecimalDigits ShortestDigits(float value);
  // Plain text of digits, never an exponent ("0.00012", "12000"); `first` needs room for
  // every digit and zero the exponent asks for (at most 330 chars for a double).
  static char* WritePlain(const DecimalDigits& digits, char* first);

  static std::from_chars_result Parse(const char* first, const char* last, double& value);
  static std::from_chars_result Parse(const char* first, const char* last, float& value);
  // The whole text as a number: false when anything but a number is there.
  static bool ParseWhole(std::string_view text, double& value);
  static bool ParseWhole(std::string_view text, float& value);
};

}  // namespace cacao
