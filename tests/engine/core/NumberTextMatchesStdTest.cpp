#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Compat.h"
#include "engine/core/NumberText.h"

// The desktop library's own to_chars is the reference the texts were written against: the
// browser build's library lacks it, so this comparison runs in the desktop build only, and the
// shared table in NumberTextTest carries the result to the browser build.
namespace cacao {
namespace {

std::string Between(const char* first, const char* last) {
  return std::string(first, static_cast<std::size_t>(last - first));
}

TEST(NumberText, MatchesTheStandardLibrarysToChars) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    // Random bits and everyday magnitudes alike.
    const double d = i % 2 ? BitCast<double>(random())
                           : std::ldexp(static_cast<double>(random() % 100000), static_cast<int>(random() % 80) - 40);
    const float f = static_cast<float>(d);
    if (!std::isfinite(d)) continue;
    char ours[400], theirs[400];
    const auto a = NumberText::Shortest(ours, ours + 400, d).ptr;
    const auto b = std::to_chars(theirs, theirs + 400, d).ptr;
    ASSERT_EQ(Between(ours, a), Between(theirs, b));
    const auto c = NumberText::Shortest(ours, ours + 400, f).ptr;
    const auto e = std::to_chars(theirs, theirs + 400, f).ptr;
    ASSERT_EQ(Between(ours, c), Between(theirs, e));
    const auto g = NumberText::ShortestFixed(ours, ours + 400, d).ptr;
    const auto h = std::to_chars(theirs, theirs + 400, d, std::chars_format::fixed).ptr;
    ASSERT_EQ(Between(ours, g), Between(theirs, h));
    const int decimals = static_cast<int>(random() % 12);
    const auto j = NumberText::Fixed(ours, ours + 400, d, decimals).ptr;
    const auto k = std::to_chars(theirs, theirs + 400, d, std::chars_format::fixed, decimals);
    if (k.ec == std::errc()) {
      ASSERT_EQ(Between(ours, j), Between(theirs, k.ptr));
    }
    const auto l = NumberText::Scientific(ours, ours + 400, d, decimals).ptr;
    const auto m = std::to_chars(theirs, theirs + 400, d, std::chars_format::scientific, decimals).ptr;
    ASSERT_EQ(Between(ours, l), Between(theirs, m));
  }
}

}  // namespace
}  // namespace cacao
