/*
 * Writes a rate as trimmed decimals below 100 and as the short number text from there on.
 */
#include "game/state/RateText.h"

#include "game/state/FloatText.h"
#include "game/state/NumUtil.h"

namespace cacao {

namespace {
constexpr float kWholeFrom = 100.0f;
constexpr int kDecimals = 2;
}  // namespace

std::string RateText::PerSecond(float rate) {
  if (!(rate > 0.0f)) return "0";  // nothing, or a broken figure: no rate
  if (rate >= kWholeFrom) return NumUtil::NumToString(rate);
  // The point stops the trimming, so 20.00 becomes "20", not "2", and 0.001 ends as "0".
  std::string out = FloatText::Fixed(rate, kDecimals);
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

}  // namespace cacao
