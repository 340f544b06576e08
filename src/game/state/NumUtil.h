#pragma once
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace cacao {

// The short number text of every amount the player sees: at most three leading digits, up to
// two decimals cut toward zero, then the power-of-a-thousand suffix ("1.05K", "123.45AB").
class NumUtil {
 public:
  // How large amounts are written: the short text of the game ("1.23M", the default) or
  // scientific ("1.23e6") for players who read exponents more easily than letter pairs.
  enum class Notation { Short = 0, Scientific = 1 };
  static void SetNotation(Notation notation);
  static Notation notation();

  // The form the game uses. Below 10,000,000 the float is read to 7 significant digits, from
  // there on to 15, so huge balances keep their leading digits instead of an exponent.
  static std::string NumToString(float num);
  // Rounded to a whole number (halves away from zero) first.
  static std::string NumToString(double num);
  static std::string NumToString(std::int32_t num);
  static std::string NumToString(std::int64_t num);
  static std::string NumToString(const mpz_class& num);
  // The short form of a decimal text; a leading '-' is kept in front of the short form.
  static std::string StringTransfer(std::string_view temp);

  // Entries of the suffix table built so far (grows only).
  static int SuffixTableSize();

 private:
  static void UpdateLargeNumSign(int len);
  static std::string Scientific(std::string_view integer, std::string sign);
};

}  // namespace cacao
