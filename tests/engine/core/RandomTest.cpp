/*
 * Checks the bounds of random ranges by drawing many values, then checks that equal seeds repeat
 * the same draws, both in separate streams and in the shared generator.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace cacao {
namespace {

TEST(Random, RangesFollowTheEngineConventionsAndSeedsRepeat) {
  RandomStream r(7);
  std::set<int> seen;
  bool sawMax = false;
  for (int i = 0; i < 5000; ++i) {
    const int n = r.Range(0, 4);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 4) << "an integer range excludes its maximum";
    seen.insert(n);
    const float f = r.Range(-0.6f, 0.6f);
    ASSERT_GE(f, -0.6f);
    ASSERT_LE(f, 0.6f) << "a float range includes its maximum";
    sawMax = sawMax || r.Value() == 1.0f;
  }
  // With 5000 draws over four values, a missing one means a wrong range and not bad luck.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(r.Range(5, 2), 5);

  RandomStream a(42);
  RandomStream b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  Random::SeedAll(3);
  // The shared generator is seeded again before the second draw, since each draw moves it on.
  const int first = Random::Range(0, 1 << 30);
  Random::SeedAll(3);
  EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

}  // namespace
}  // namespace cacao
