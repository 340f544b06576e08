#pragma once
#include <string>
#include <string_view>

namespace cacao {

// Decimal texts of single floats, independent of the machine's locale (always a point).
class FloatText {
 public:
  // Plain text, never an exponent: the value rounded to `significant` digits, the integer
  // digits beyond them written as zeros, trailing fraction zeros dropped ("1234.5", "12000").
  static std::string Plain(double value, int significant);
  // The same into a caller's buffer of at least kPlainBuffer chars (no allocation); a value
  // that is not finite writes "0".
  static constexpr std::size_t kPlainBuffer = 400;
  static std::string_view PlainInto(double value, int significant, char* out);
  // The general format of a single float: up to 7 significant digits, a point only where
  // needed, exponent form from 10^7 on or below 10^-4 ("500", "1.5", "1E+07", "1E-05").
  static std::string General(float value);
  // Fixed point with exactly `decimals` decimals ("F3": 1.250).
  static std::string Fixed(double value, int decimals);
  // Whole-number text of a double that already holds an integer value ("1000000000000").
  static std::string Integer(double value);
};

}  // namespace cacao
