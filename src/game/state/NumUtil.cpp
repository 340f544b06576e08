/*
 * Turns amounts into short display text by working on their decimal digits. The NumToString
 * overloads first write the number as digits, and StringTransfer then cuts those digits and adds
 * either a suffix or an exponent. The suffix table and the chosen notation are shared by all
 * callers, so a change of notation affects the next text made anywhere.
 */
#include "game/state/NumUtil.h"

#include <algorithm>
#include <cmath>

#include "game/state/FloatText.h"
#include "game/state/LargeNumSign.h"

namespace cacao {
namespace {

LargeNumSign& toLargeNumSign() {
  static LargeNumSign table;
  return table;
}

std::string_view IntegerPart(std::string_view text) { return text.substr(0, text.find('.')); }

// Short until SetNotation is called; the returned reference is what the setter writes through.
NumUtil::Notation& CurrentNotation() {
  static NumUtil::Notation notation = NumUtil::Notation::Short;
  return notation;
}

// "1.20" reads as "1.2" and "1.00" as "1", as the short text drops its empty decimals.
void DropEmptyDecimals(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

}  // namespace

std::string NumUtil::NumToString(float num) {
  char buffer[FloatText::kPlainBuffer];
  const int significant = std::fabs(num) < 10000000.0f ? 7 : 15;
  return StringTransfer(FloatText::PlainInto(num, significant, buffer));
}

std::string NumUtil::NumToString(double num) {
  // NaN and infinities have no digits to cut, so they are shown as zero.
  if (!std::isfinite(num)) return "0";
  return StringTransfer(FloatText::Integer(std::round(num)));
}

std::string NumUtil::NumToString(std::int32_t num) { return StringTransfer(std::to_string(num)); }

std::string NumUtil::NumToString(std::int64_t num) { return StringTransfer(std::to_string(num)); }

std::string NumUtil::NumToString(const mpz_class& num) { return StringTransfer(num.get_str()); }

std::string NumUtil::StringTransfer(std::string_view temp) {
  std::string_view integer = IntegerPart(temp);
  std::string result;
  if (!integer.empty() && integer.front() == '-') {
    result.push_back('-');
    integer.remove_prefix(1);
  }
  const int n = static_cast<int>(integer.size());
  if (n < 4) return result.append(integer);
  if (CurrentNotation() == Notation::Scientific) return Scientific(integer, std::move(result));
  // Each suffix covers three digit counts: g picks the suffix and r + 1 is the number of digits
  // before the point. "12345678" has n = 8, so g = 1 and r = 1, which gives "12.34" and entry 1.
  const int g = std::min((n - 4) / 3, LargeNumSign::kLastEntry);
  // The table grows on demand, so entry g has to be built before At(g) reads it below.
  UpdateLargeNumSign(g + 1);
  const int r = (n - 4) % 3;
  result.append(integer.substr(0, static_cast<std::size_t>(r) + 1));
  result.push_back('.');
  result.push_back(integer[static_cast<std::size_t>(r) + 1]);
  const char d2 = integer[static_cast<std::size_t>(r) + 2];
  // A zero second decimal is left out here and a lone ".0" is cut next: "1200" gives "1.2" and
  // "1000" gives "1".
  if (d2 != '0') result.push_back(d2);
  if (result.size() >= 2 && result.compare(result.size() - 2, 2, ".0") == 0) result.resize(result.size() - 2);
  return result.append(toLargeNumSign().At(g));
}

// Three leading digits with the decimals cut toward zero, like the short text, and the
// power of ten of the first digit.
std::string NumUtil::Scientific(std::string_view integer, std::string sign) {
  // The caller passes at least four digits, so two decimals are there to take: "1234567" becomes
  // "1.23e6".
  std::string mantissa(1, integer[0]);
  mantissa.push_back('.');
  mantissa.append(integer.substr(1, 2));
  DropEmptyDecimals(mantissa);
  return sign.append(mantissa).append("e").append(std::to_string(integer.size() - 1));
}

void NumUtil::SetNotation(Notation notation) { CurrentNotation() = notation; }

NumUtil::Notation NumUtil::notation() { return CurrentNotation(); }

int NumUtil::SuffixTableSize() { return toLargeNumSign().Size(); }

void NumUtil::UpdateLargeNumSign(int len) { toLargeNumSign().Ensure(len); }

}  // namespace cacao
